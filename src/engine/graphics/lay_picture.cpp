// Pictures laid straight into the frame's pixels as SDL's software renderer lays them: stretched by
// its smooth filter where their size changes, and blended as its blit blends.
#include "engine/graphics/detail/pixels.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::detail {

namespace {

// One pixel blended as SDL's blit blends a picture of its own alpha over the frame: each channel
// `c * a / 256 + under * (255 - a) / 256`, each share rounded down, the alpha's own taking 255 for
// `c`; the clear pixels leave what is under them and the covered ones are copied.
std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const std::uint32_t na = 255 - a;
  const auto mix = [&](std::uint32_t c, int shift) { return (c * a >> 8) + ((d >> shift & 255) * na >> 8); };
  return mix(255, 24) << 24 | mix(s >> 16 & 255, 16) << 16 | mix(s >> 8 & 255, 8) << 8 | mix(s & 255, 0);
}

// The same with the picture's alpha scaled by `k` below 255, as SDL's blit takes a faded picture:
// by whole shares of 255 throughout.
std::uint32_t BlendFadedPixel(std::uint32_t s, std::uint32_t d, std::uint32_t k) {
  const std::uint32_t a = (s >> 24) * k / 255;
  const auto colour = [&](int shift) {
    const std::uint32_t c = s >> shift & 255;
    return a < 255 ? c * a / 255 : c;
  };
  const auto mix = [&](std::uint32_t c, int shift) { return c + (255 - a) * (d >> shift & 255) / 255; };
  return mix(a, 24) << 24 | mix(colour(16), 16) << 16 | mix(colour(8), 8) << 8 | mix(colour(0), 0);
}

#if defined(__x86_64__)
// BlendPixel, eight pixels at a time, on processors that have AVX2: each channel in a 16-bit lane,
// the alpha's own share taken of 255.
__attribute__((target("avx2"))) __m256i MixAvx2(__m256i s16, __m256i d16) {
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i alphaLane = _mm256_set1_epi64x(static_cast<long long>(0x00ff000000000000ull));
  __m256i a16 = _mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
  a16 = _mm256_shufflehi_epi16(a16, _MM_SHUFFLE(3, 3, 3, 3));
  return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s16, _mm256_or_si256(a16, alphaLane)), 8),
                          _mm256_srli_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(full, a16)), 8));
}

// Each 16-bit lane's whole shares of 255, as x * 0x8081 >> 23 gives them for every x below 65536.
__attribute__((target("avx2"))) __m256i WholeShares(__m256i x) {
  return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

// BlendFadedPixel, eight pixels at a time, on processors that have AVX2; returns how many it laid.
__attribute__((target("avx2"))) int BlendFadedRowAvx2(const std::uint32_t* source, std::uint32_t* to, int w,
                                                      std::uint32_t k) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i fade = _mm256_set1_epi16(static_cast<short>(k));
  const __m256i alphaLane = _mm256_set1_epi64x(static_cast<long long>(0x00ff000000000000ull));
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
    auto* at = reinterpret_cast<__m256i*>(to + x);
    const __m256i d = _mm256_loadu_si256(at);
    __m256i halves[2];
    for (int half = 0; half < 2; ++half) {
      const __m256i s16 = half == 0 ? _mm256_unpacklo_epi8(s, zero) : _mm256_unpackhi_epi8(s, zero);
      const __m256i d16 = half == 0 ? _mm256_unpacklo_epi8(d, zero) : _mm256_unpackhi_epi8(d, zero);
      __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)),
                                         _MM_SHUFFLE(3, 3, 3, 3));
      a = WholeShares(_mm256_mullo_epi16(a, fade));
      // The colour's share of the faded alpha, the alpha's own taken of 255, and what is kept of
      // the pixel under it.
      halves[half] = _mm256_add_epi16(WholeShares(_mm256_mullo_epi16(_mm256_or_si256(s16, alphaLane), a)),
                                      WholeShares(_mm256_mullo_epi16(d16, _mm256_sub_epi16(full, a))));
    }
    _mm256_storeu_si256(at, _mm256_packus_epi16(halves[0], halves[1]));
  }
  return x;
}

// Returns how many it laid.
__attribute__((target("avx2"))) int BlendRowAvx2(const std::uint32_t* source, std::uint32_t* to, int w) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const auto mix = MixAvx2;
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
    const __m256i alpha = _mm256_and_si256(s, alphaMask);
    const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
    if (_mm256_movemask_epi8(clear) == -1) continue;
    const __m256i covered = _mm256_cmpeq_epi32(alpha, alphaMask);
    auto* at = reinterpret_cast<__m256i*>(to + x);
    if (_mm256_movemask_epi8(covered) == -1) {
      _mm256_storeu_si256(at, s);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(at);
    const __m256i lo = mix(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = mix(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    __m256i out = _mm256_blendv_epi8(_mm256_packus_epi16(lo, hi), s, covered);
    out = _mm256_blendv_epi8(out, d, clear);
    _mm256_storeu_si256(at, out);
  }
  return x;
}

// Asked once, as the program starts; the processor's features are read first, as a constructor of
// ours may run before the library's own.
const bool kHasAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
#endif

// BlendPixel along a row.
void BlendRow(const std::uint32_t* source, std::uint32_t* to, int w) {
  int x = 0;
#if defined(__x86_64__)
  if (kHasAvx2) x = BlendRowAvx2(source, to, w);
#endif
#if defined(__SSE2__)
  // Four pixels at a time, each channel in a 16-bit lane.
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alphaLane = _mm_set1_epi64x(static_cast<long long>(0x00ff000000000000ull));
  const auto mix = [&](__m128i s16, __m128i d16) {
    __m128i a16 = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
    a16 = _mm_shufflehi_epi16(a16, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a16, alphaLane)), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a16)), 8));
  };
  for (; x + 4 <= w; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    const __m128i alpha = _mm_and_si128(s, alphaMask);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    if (_mm_movemask_epi8(clear) == 0xffff) continue;
    const __m128i covered = _mm_cmpeq_epi32(alpha, alphaMask);
    auto* at = reinterpret_cast<__m128i*>(to + x);
    if (_mm_movemask_epi8(covered) == 0xffff) {
      _mm_storeu_si128(at, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(at);
    const __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    // The clear pixels keep what is under them; the covered ones take their own colour.
    __m128i out =
        _mm_or_si128(_mm_and_si128(covered, s), _mm_andnot_si128(covered, _mm_packus_epi16(lo, hi)));
    out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
    _mm_storeu_si128(at, out);
  }
#endif
  for (; x < w; ++x) to[x] = BlendPixel(source[x], to[x]);
}

// How SDL's smooth stretch takes `from` pixels to `to`: from each of those it makes, the picture
// pixel at or before the point it samples and the share, in 128ths, of the next one. It samples in
// 16.16 fixed point from the middle of the first, and holds the ends at the edge pixels.
struct StretchStep {
  int index = 0, share = 0;
};

std::vector<StretchStep> StretchSteps(int from, int to, int first, int end) {
  const int step =
      static_cast<int>((static_cast<std::uint32_t>(from) << 16) / static_cast<std::uint32_t>(to));
  const int start = static_cast<int>((static_cast<std::int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
  int before = 0, after = 0;
  for (int i = 0, at = start; i < to; ++i, at += step) {
    if (at < 0) {
      ++before;
    } else if (at >> 16 > from - 2) {
      ++after;
    }
  }
  std::vector<StretchStep> steps(static_cast<std::size_t>(std::max(0, end - first)));
  for (int i = first; i < end; ++i) {
    const int at = start + i * step;
    StretchStep& s = steps[static_cast<std::size_t>(i - first)];
    if (i < before) {
      s = {0, 0};
    } else if (i > to - 1 - after) {
      s = {from - 2, 128};
    } else {
      s = {at >> 16, (at >> 9) & 127};
    }
  }
  return steps;
}

#if defined(__x86_64__)
// For StretchRow: four frame pixels' pairs of picture pixels from a row, the first two in the low
// lane, each pair in 8 bytes.
__attribute__((target("avx2"))) __m256i PairsAvx2(const std::uint32_t* row, const StretchStep* c) {
  const auto pair = [](const std::uint32_t* at) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
  };
  const __m128i low = _mm_unpacklo_epi64(pair(row + c[0].index), pair(row + c[1].index));
  const __m128i high = _mm_unpacklo_epi64(pair(row + c[2].index), pair(row + c[3].index));
  return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

// The rows' 16-bit sums of the two picture pixels of a frame pixel mixed by their columns' shares.
__attribute__((target("avx2"))) __m256i MixColumnsAvx2(__m256i rows, __m256i shares) {
  return _mm256_srli_epi32(
      _mm256_madd_epi16(_mm256_unpackhi_epi16(_mm256_unpacklo_epi64(rows, rows), rows), shares), 14);
}

// StretchRow four pixels at a time, on processors that have AVX2; returns where it stopped.
__attribute__((target("avx2"))) int StretchRowAvx2(const std::uint32_t* upper, const std::uint32_t* lower,
                                                   int lowerShare, const StretchStep* columns, bool mirrored,
                                                   int last, int begin, int end, std::uint32_t* out) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i upperK = _mm256_set1_epi16(static_cast<short>(128 - lowerShare));
  const __m256i lowerK = _mm256_set1_epi16(static_cast<short>(lowerShare));
  int x = begin;
  for (; x + 4 <= end; x += 4) {
    StretchStep c[4];
    for (int i = 0; i < 4; ++i) c[i] = columns[mirrored ? last - (x + i) : x + i];
    const __m256i u = PairsAvx2(upper, c), l = PairsAvx2(lower, c);
    // Pixels x and x + 2 from the low bytes of each lane, x + 1 and x + 3 from the high.
    const __m256i rowsLow = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(u, zero), upperK),
                                             _mm256_mullo_epi16(_mm256_unpacklo_epi8(l, zero), lowerK));
    const __m256i rowsHigh = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(u, zero), upperK),
                                              _mm256_mullo_epi16(_mm256_unpackhi_epi8(l, zero), lowerK));
    const auto shares = [&](int i) { return (c[i].share << 16) | (128 - c[i].share); };
    const __m256i low =
        MixColumnsAvx2(rowsLow, _mm256_setr_epi32(shares(0), shares(0), shares(0), shares(0), shares(2),
                                                  shares(2), shares(2), shares(2)));
    const __m256i high =
        MixColumnsAvx2(rowsHigh, _mm256_setr_epi32(shares(1), shares(1), shares(1), shares(1), shares(3),
                                                   shares(3), shares(3), shares(3)));
    const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(low, high), zero);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm256_castsi256_si128(bytes));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x + 2), _mm256_extracti128_si256(bytes, 1));
  }
  return x;
}
// The stretch of a whole lay on processors that have AVX2, in two passes over each row. The first
// mixes the two picture rows for each picture column k the row takes and lays the sums beside
// those of column k + 1, channel by channel: a column pair, ready for the second pass to mix by a
// frame pixel's column shares in one multiply-add, four frame pixels at a time. What each frame
// pixel takes is worked out once for the lay. The sums are SDL's to the bit: the same whole
// products of the four picture pixels, added, then divided once.
class PairedStretch {
 public:
  // Made ready for a lay: `columns` as StretchSteps gives them for the frame pixels laid, in the
  // picture's own order; frame pixel x takes columns[x], or, turned over, the one as far from the
  // end. The room it takes is kept for the next.
  void Prepare(const std::vector<StretchStep>& columns, bool mirrored, int pictureWidth) {
    pictureWidth_ = pictureWidth;
    base_ = columns.front().index;
    const int n = static_cast<int>(columns.size());
    const int quads = (n + 3) / 4;
    pairs_.resize(static_cast<std::size_t>((columns.back().index - base_) / kGroup + 1) * kGroupWords);
    offsets_.resize(4 * static_cast<std::size_t>(quads));
    weights_.resize(16 * static_cast<std::size_t>(quads));
    for (int x = 0; x < 4 * quads; ++x) {
      const StretchStep c =
          x < n ? columns[static_cast<std::size_t>(mirrored ? n - 1 - x : x)] : StretchStep{base_, 0};
      const int j = c.index - base_;
      offsets_[static_cast<std::size_t>(x)] = kPairWords * Slot(j);
      // Four times the shares, so that the mixed channel is the third byte of the sum.
      const std::int32_t w = (4 * c.share) << 16 | (4 * (128 - c.share));
      // Pixels 0 and 2 of a four in one register, 1 and 3 in the other.
      const int quad = x / 4, t = x % 4;
      std::int32_t* at = &weights_[16 * static_cast<std::size_t>(quad) +
                                   static_cast<std::size_t>((t % 2) * 8 + (t / 2) * 4)];
      std::fill(at, at + 4, w);
    }
  }

  // Stretches frame pixels [begin, end) of a row from picture rows `upper` and `lower`, the
  // lower by `lowerShare` 128ths, into `out`, which holds the frame pixels laid rounded up to
  // four; the pixels of the same fours beside them are written with what they may.
  __attribute__((target("avx2"))) void Row(const std::uint32_t* upper, const std::uint32_t* lower,
                                           int lowerShare, int begin, int end, std::uint32_t* out) {
    if (begin >= end) return;
    const int first = offsets_[static_cast<std::size_t>(begin)],
              last = offsets_[static_cast<std::size_t>(end) - 1];
    Pair(upper, lower, lowerShare, std::min(first, last) / kGroupWords, std::max(first, last) / kGroupWords);
    // The third byte of each channel's sum: pixels 0 and 2 to the first and third word of their
    // lanes, 1 and 3 to the second and fourth.
    const __m256i evenBytes = _mm256_setr_epi8(2, 6, 10, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                               -1, -1, -1, -1, -1, -1, -1, -1, 2, 6, 10, 14, -1, -1, -1, -1);
    const __m256i oddBytes = _mm256_setr_epi8(-1, -1, -1, -1, 2, 6, 10, 14, -1, -1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 6, 10, 14);
    const std::int16_t* pairs = pairs_.data();
    const int* offsets = offsets_.data();
    const std::int32_t* weights = weights_.data();
    const auto pairAt = [pairs](int offset) { return reinterpret_cast<const __m128i*>(pairs + offset); };
    for (int quad = begin / 4; quad < (end + 3) / 4; ++quad) {
      const int* o = offsets + static_cast<std::ptrdiff_t>(4) * quad;
      const auto* w = reinterpret_cast<const __m256i*>(weights + static_cast<std::ptrdiff_t>(16) * quad);
      const __m256i even = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(pairAt(o[0]))),
                                                   _mm_loadu_si128(pairAt(o[2])), 1);
      const __m256i odd = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(pairAt(o[1]))),
                                                  _mm_loadu_si128(pairAt(o[3])), 1);
      const __m256i bytes =
          _mm256_or_si256(_mm256_shuffle_epi8(_mm256_madd_epi16(even, _mm256_loadu_si256(w)), evenBytes),
                          _mm256_shuffle_epi8(_mm256_madd_epi16(odd, _mm256_loadu_si256(w + 1)), oddBytes));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + static_cast<std::ptrdiff_t>(4) * quad),
                       _mm_or_si128(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1)));
    }
  }

 private:
  // A pair is the four channel sums of a column and the four of the next; the first pass makes
  // eight pairs at a time, a group.
  static constexpr int kPairWords = 8, kGroup = 8, kGroupWords = kPairWords * kGroup;

  // Where the pair of column base + j lies: eight to a group, in the order the first pass makes
  // them, which is the group's place turned end for end in three bits.
  static int Slot(int j) {
    const int m = j & 7;
    return (j & ~7) | (m & 1) << 2 | (m & 2) | (m >> 2);
  }

  // The pairs of groups g0 to g1 for a row.
  __attribute__((target("avx2"))) void Pair(const std::uint32_t* upper, const std::uint32_t* lower,
                                            int lowerShare, int g0, int g1) {
    // Each channel of the upper row's pixel beside the lower's, multiplied by their shares and
    // added in one. A row taken whole, as the ends are, is taken as 127 shares of itself and one
    // more: a share is a signed byte here.
    if (lowerShare == 128) upper = lower;
    const bool whole = lowerShare == 0 || lowerShare == 128;
    const int upperK = whole ? 127 : 128 - lowerShare, lowerK = whole ? 1 : lowerShare;
    if (whole) lower = upper;
    const __m256i shares = _mm256_set1_epi16(static_cast<short>(lowerK << 8 | upperK));
    // From a column's channels and the next's, the two sums of each channel side by side.
    const __m256i sideBySide = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8,
                                                9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    for (int g = g0; g <= g1; ++g) {
      const int k = base_ + kGroup * g;
      std::int16_t* to = pairs_.data() + kGroupWords * static_cast<std::size_t>(g);
      if (k + kGroup + 1 <= pictureWidth_) {  // columns k to k + 8 are read
        const __m256i u0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + k));
        const __m256i l0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + k));
        const __m256i u1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + k + 1));
        const __m256i l1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + k + 1));
        auto* at = reinterpret_cast<__m256i*>(to);
        // Columns k and k + 4, k + 2 and k + 6, k + 1 and k + 5, k + 3 and k + 7.
        _mm256_storeu_si256(
            at, _mm256_maddubs_epi16(_mm256_shuffle_epi8(_mm256_unpacklo_epi8(u0, l0), sideBySide), shares));
        _mm256_storeu_si256(
            at + 1,
            _mm256_maddubs_epi16(_mm256_shuffle_epi8(_mm256_unpackhi_epi8(u0, l0), sideBySide), shares));
        _mm256_storeu_si256(
            at + 2,
            _mm256_maddubs_epi16(_mm256_shuffle_epi8(_mm256_unpacklo_epi8(u1, l1), sideBySide), shares));
        _mm256_storeu_si256(
            at + 3,
            _mm256_maddubs_epi16(_mm256_shuffle_epi8(_mm256_unpackhi_epi8(u1, l1), sideBySide), shares));
        continue;
      }
      // Near the picture's right edge, one pair at a time; a column with none after it is never taken.
      for (int m = 0; m < kGroup && k + m + 1 < pictureWidth_; ++m) {
        std::int16_t* pairAt = pairs_.data() + kPairWords * static_cast<std::size_t>(Slot(kGroup * g + m));
        for (std::size_t c = 0; c < 4; ++c) {
          const auto sum = [&](int column) {
            return static_cast<std::int16_t>((upper[column] >> (8 * c) & 255) * upperK +
                                             (lower[column] >> (8 * c) & 255) * lowerK);
          };
          pairAt[2 * c] = sum(k + m);
          pairAt[2 * c + 1] = sum(k + m + 1);
        }
      }
    }
  }

  int pictureWidth_ = 0, base_ = 0;
  std::vector<std::int16_t> pairs_;    // eight channel sums for each column pair
  std::vector<int> offsets_;           // where each frame pixel's pair lies in pairs_
  std::vector<std::int32_t> weights_;  // each four frame pixels' column shares, as Row takes them
};

#endif

// Stretched pixels of a row from two picture rows, `lowerShare` 128ths of the lower one: the rows
// mixed first, in 16-bit sums, then the columns, as SDL's SSE2 stretch mixes them. Frame pixel x
// takes `columns[x]`, or, turned over, `columns[last - x]`.
void StretchRow(const std::uint32_t* upper, const std::uint32_t* lower, int lowerShare,
                const std::vector<StretchStep>& columns, bool mirrored, int begin, int end,
                std::uint32_t* out) {
  const int last = static_cast<int>(columns.size()) - 1;
#if defined(__x86_64__)
  if (kHasAvx2)
    begin = StretchRowAvx2(upper, lower, lowerShare, columns.data(), mirrored, last, begin, end, out);
#endif
#if defined(__SSE2__)
  // Each channel of the two pixels of a row in a 16-bit lane; the two sums of a channel side by
  // side, multiplied by their columns' shares and added in one.
  const __m128i zero = _mm_setzero_si128();
  const __m128i upperK = _mm_set1_epi16(static_cast<short>(128 - lowerShare));
  const __m128i lowerK = _mm_set1_epi16(static_cast<short>(lowerShare));
  for (int x = begin; x < end; ++x) {
    const StretchStep column = columns[static_cast<std::size_t>(mirrored ? last - x : x)];
    const __m128i upperPair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + column.index));
    const __m128i lowerPair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + column.index));
    const __m128i rows = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(upperPair, zero), upperK),
                                       _mm_mullo_epi16(_mm_unpacklo_epi8(lowerPair, zero), lowerK));
    const __m128i shares = _mm_set1_epi32((column.share << 16) | (128 - column.share));
    const __m128i sums = _mm_madd_epi16(_mm_unpackhi_epi16(_mm_unpacklo_epi64(rows, rows), rows), shares);
    const __m128i mixed = _mm_srli_epi32(sums, 14);
    out[x] =
        static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(mixed, mixed), zero)));
  }
#else
  const auto upperK = static_cast<std::uint32_t>(128 - lowerShare),
             lowerK = static_cast<std::uint32_t>(lowerShare);
  for (int x = begin; x < end; ++x) {
    const StretchStep column = columns[static_cast<std::size_t>(mirrored ? last - x : x)];
    const auto right = static_cast<std::uint32_t>(column.share), left = 128 - right;
    const std::uint32_t a = upper[column.index], b = upper[column.index + 1];
    const std::uint32_t c = lower[column.index], d = lower[column.index + 1];
    std::uint32_t pixel = 0;
    for (const int shift : {0, 8, 16, 24}) {
      const auto at = [shift](std::uint32_t p) { return p >> shift & 255; };
      const std::uint32_t l = at(a) * upperK + at(c) * lowerK, r = at(b) * upperK + at(d) * lowerK;
      pixel |= ((l * left + r * right) >> 14) << shift;
    }
    out[x] = pixel;
  }
#endif
}

}  // namespace

SDL_Rect LaidPixels(const PictureLay& lay, SDL_Rect within) {
  SDL_Rect r{};
  return SDL_IntersectRect(&lay.to, &within, &r) ? r : SDL_Rect{};
}

void LayPicture(const PixelSource& from, const PictureLay& lay, std::uint32_t* frame, int framePitch,
                SDL_Rect within) {
  const SDL_Rect r = LaidPixels(lay, within);
  if (r.w <= 0 || !from.pixels || lay.from.w <= 0 || lay.from.h <= 0) return;
  const bool stretched = lay.from.w != lay.to.w || lay.from.h != lay.to.h;
  if (stretched && (lay.from.w < 2 || lay.from.h < 2)) return;
  // The frame's columns laid, in the picture as laid unturned: turned over, the row runs backwards.
  const int x0 = r.x - lay.to.x, x1 = x0 + r.w;
  const int firstColumn = lay.mirrored ? lay.to.w - x1 : x0;
  const std::vector<StretchStep> columns =
      stretched ? StretchSteps(lay.from.w, lay.to.w, firstColumn, firstColumn + r.w)
                : std::vector<StretchStep>{};
  const std::vector<StretchStep> rows =
      stretched ? StretchSteps(lay.from.h, lay.to.h, r.y - lay.to.y, r.y - lay.to.y + r.h)
                : std::vector<StretchStep>{};
  thread_local std::vector<std::uint32_t> line;
  // The paired stretch writes whole fours.
  line.resize(static_cast<std::size_t>(r.w + 3) / 4 * 4);
#if defined(__x86_64__)
  thread_local PairedStretch paired;
  if (stretched && kHasAvx2) paired.Prepare(columns, lay.mirrored, lay.from.w);
#endif
  const std::uint32_t* corner =
      from.pixels + static_cast<std::ptrdiff_t>(lay.from.y) * from.pitch + lay.from.x;
  // The part of a picture row that is not clear, from the corner of `lay.from`: all of it when not known.
  const auto spanOf = [&](int y) {
    if (!from.rowSpans) return std::pair{0, lay.from.w};
    const std::int32_t* span = from.rowSpans + 2 * static_cast<std::ptrdiff_t>(lay.from.y + y);
    return std::pair{std::max(0, span[0] - lay.from.x), std::min(lay.from.w, span[1] - lay.from.x)};
  };
  for (int y = 0; y < r.h; ++y) {
    // Only the frame pixels that take a picture pixel that is not clear: a clear one leaves the
    // pixel under it as it is.
    int begin = 0, end = 0;
    const std::uint32_t* source = nullptr;
    if (stretched) {
      const StretchStep row = rows[static_cast<std::size_t>(y)];
      const int lowerRow = row.share > 0 ? row.index + 1 : row.index;
      const auto [upperFirst, upperLast] = spanOf(row.index);
      const auto [lowerFirst, lowerLast] = spanOf(lowerRow);
      const bool upperClear = upperFirst >= upperLast, lowerClear = lowerFirst >= lowerLast;
      if (upperClear && lowerClear) continue;
      const int first = upperClear ? lowerFirst : lowerClear ? upperFirst : std::min(upperFirst, lowerFirst);
      const int last = upperClear ? lowerLast : lowerClear ? upperLast : std::max(upperLast, lowerLast);
      // The stretched pixels that take any of those: each takes its step's pixel and the next.
      const auto c0 =
          static_cast<int>(std::partition_point(columns.begin(), columns.end(),
                                                [&](StretchStep c) { return c.index + 1 < first; }) -
                           columns.begin());
      const auto c1 = static_cast<int>(std::partition_point(columns.begin(), columns.end(),
                                                            [&](StretchStep c) { return c.index < last; }) -
                                       columns.begin());
      if (c0 >= c1) continue;
      begin = lay.mirrored ? r.w - c1 : c0, end = lay.mirrored ? r.w - c0 : c1;
      const std::uint32_t* upper = corner + static_cast<std::ptrdiff_t>(row.index) * from.pitch;
      const std::uint32_t* lower = corner + static_cast<std::ptrdiff_t>(lowerRow) * from.pitch;
#if defined(__x86_64__)
      if (kHasAvx2) {
        paired.Row(upper, lower, row.share, begin, end, line.data());
      } else {
        StretchRow(upper, lower, row.share, columns, lay.mirrored, begin, end, line.data());
      }
#else
      StretchRow(upper, lower, row.share, columns, lay.mirrored, begin, end, line.data());
#endif
      source = line.data();
    } else {
      const int picRow = r.y - lay.to.y + y;
      const auto [first, last] = spanOf(picRow);
      // Frame pixel x takes picture pixel x0 + x, or, turned over, to.w - 1 - (x0 + x).
      begin = std::max(0, lay.mirrored ? lay.to.w - x0 - last : first - x0);
      end = std::min(r.w, lay.mirrored ? lay.to.w - x0 - first : last - x0);
      if (begin >= end) continue;
      const std::uint32_t* row = corner + static_cast<std::ptrdiff_t>(picRow) * from.pitch;
      if (lay.mirrored) {
        for (int x = begin; x < end; ++x) line[static_cast<std::size_t>(x)] = row[lay.to.w - 1 - (x0 + x)];
        source = line.data();
      } else {
        source = row + x0;
      }
    }
    std::uint32_t* to = frame + static_cast<std::ptrdiff_t>(r.y + y) * framePitch + r.x;
    if (lay.alpha == 255) {
      BlendRow(source + begin, to + begin, end - begin);
    } else {
      int x = begin;
#if defined(__x86_64__)
      if (kHasAvx2) x += BlendFadedRowAvx2(source + begin, to + begin, end - begin, lay.alpha);
#endif
      for (; x < end; ++x) to[x] = BlendFadedPixel(source[x], to[x], lay.alpha);
    }
  }
}

}  // namespace engine::detail
