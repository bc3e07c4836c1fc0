// A small PNG reader (8-bit grey, grey+alpha, RGB, RGBA and palette images, not interlaced)
// over node's zlib, and region-by-region picture comparison.
import { inflateSync } from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// Decodes a PNG file to { width, height, rgb } with 3 bytes a pixel (alpha is dropped: the
// stage is opaque).
export function decodePng(bytes) {
  if (bytes.length < 8 || !bytes.subarray(0, 8).equals(signature)) {
    throw new Error('not a PNG file');
  }
  let at = 8;
  let header = null;
  let palette = null;
  const data = [];
  while (at + 8 <= bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (body.length !== length) {
      throw new Error(`PNG chunk ${type} is cut short`);
    }
    if (type === 'IHDR') {
      header = {
        width: body.readUInt32BE(0),
        height: body.readUInt32BE(4),
        depth: body[8],
        colour: body[9],
        interlace: body[12],
      };
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  if (!header) {
    throw new Error('PNG file without IHDR');
  }
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[header.colour];
  if (header.depth !== 8 || !channels || header.interlace !== 0) {
    throw new Error(
      `PNG kind not read here: depth ${header.depth}, colour ${header.colour}, interlace ${header.interlace}`,
    );
  }
  if (header.colour === 3 && !palette) {
    throw new Error('palette PNG without PLTE');
  }
  const { width, height } = header;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  if (raw.length < height * (stride + 1)) {
    throw new Error('PNG image data is cut short');
  }
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? out[x - channels] : 0;
      const b = up[x];
      const c = x >= channels ? up[x - channels] : 0;
      let value = line[x];
      if (filter === 1) {
        value += a;
      } else if (filter === 2) {
        value += b;
      } else if (filter === 3) {
        value += (a + b) >> 1;
      } else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      } else if (filter !== 0) {
        throw new Error(`PNG row ${y} has unknown filter ${filter}`);
      }
      out[x] = value & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; i++) {
    if (header.colour === 3) {
      palette.copy(rgb, i * 3, rows[i] * 3, rows[i] * 3 + 3);
    } else if (channels <= 2) {
      rgb.fill(rows[i * channels], i * 3, i * 3 + 3);
    } else {
      rows.copy(rgb, i * 3, i * channels, i * channels + 3);
    }
  }
  return { width, height, rgb };
}

// The difference of one pixel: the largest of its three channel differences.
function pixelDiff(a, ax, ay, b, bx, by) {
  const i = (ay * a.width + ax) * 3;
  const j = (by * b.width + bx) * 3;
  return Math.max(
    Math.abs(a.rgb[i] - b.rgb[j]),
    Math.abs(a.rgb[i + 1] - b.rgb[j + 1]),
    Math.abs(a.rgb[i + 2] - b.rgb[j + 2]),
  );
}

function inMask(x, y, masks) {
  return masks.some(([mx, my, mw, mh]) => x >= mx && x < mx + mw && y >= my && y < my + mh);
}

// Mean pixel difference over the region, with `actual` read dx, dy pixels away; pixels that
// would be read outside the picture do not count.
function meanDiff(expected, actual, region, dx, dy) {
  const [rx, ry, rw, rh] = region.rect;
  let sum = 0;
  let count = 0;
  for (let y = ry; y < ry + rh; y++) {
    for (let x = rx; x < rx + rw; x++) {
      const ax = x + dx;
      const ay = y + dy;
      if (ax < 0 || ay < 0 || ax >= actual.width || ay >= actual.height) {
        continue;
      }
      if (!inMask(x, y, region.masks || [])) {
        sum += pixelDiff(expected, x, y, actual, ax, ay);
        count += 1;
      }
    }
  }
  return count ? sum / count : 0;
}

// What the kinds of region allow. Pictures are drawn from the same decoded artwork on both
// sides, so they must match closely; regions with text differ where two renderers smooth a
// glyph's edges differently, which moves single pixels, never the mean much.
const limits = {
  plain: { mean: 4, bad: 0.002 },
  picture: { mean: 6, bad: 0.01 },
  text: { mean: 24, bad: 0.2 },
};
const badPixel = 80;
const shiftReach = 4;

// Compares one region ({ name, rect: [x, y, w, h], kind, masks }) of two decoded pictures.
// Returns { ok, why, mean, bad, shift }: a region fails on a large mean difference, on too many
// pixels far off, or when the picture lines up best with itself moved by 2 px or more.
export function compareRegion(expected, actual, region) {
  const limit = limits[region.kind];
  const [rx, ry, rw, rh] = region.rect;
  let bad = 0;
  let count = 0;
  for (let y = ry; y < ry + rh; y++) {
    for (let x = rx; x < rx + rw; x++) {
      if (!inMask(x, y, region.masks || [])) {
        count += 1;
        if (pixelDiff(expected, x, y, actual, x, y) > badPixel) {
          bad += 1;
        }
      }
    }
  }
  const mean = meanDiff(expected, actual, region, 0, 0);
  const badShare = count ? bad / count : 0;
  const result = { ok: true, why: '', mean, bad: badShare, shift: [0, 0] };
  if (region.kind !== 'plain') {
    let best = mean;
    for (let dy = -shiftReach; dy <= shiftReach; dy++) {
      for (let dx = -shiftReach; dx <= shiftReach; dx++) {
        const moved = meanDiff(expected, actual, region, dx, dy);
        // Only a clear improvement counts, so that flat areas do not wander.
        if (moved < best * 0.7 && moved < mean - 2) {
          best = moved;
          result.shift = [dx, dy];
        }
      }
    }
  }
  const [sx, sy] = result.shift;
  if (Math.abs(sx) > 1 || Math.abs(sy) > 1) {
    result.ok = false;
    result.why = `shifted by ${sx}, ${sy} px`;
  } else if (mean > limit.mean) {
    result.ok = false;
    result.why = `mean difference ${mean.toFixed(1)} > ${limit.mean}`;
  } else if (badShare > limit.bad) {
    result.ok = false;
    result.why = `${(badShare * 100).toFixed(2)} % of pixels far off (> ${(limit.bad * 100).toFixed(1)} %)`;
  }
  return result;
}

// The stage's regions checked against the Linux window's screenshot (design pixels). Texts
// that depend on the random question (both factors, the table digit, the answer box's
// content) are left out.
export const stageRegions = [
  { name: 'gradient, top left', rect: [0, 0, 90, 68], kind: 'plain' },
  { name: 'gradient, top right', rect: [497, 0, 103, 85], kind: 'plain' },
  { name: 'gradient, left of the question', rect: [0, 72, 10, 130], kind: 'plain' },
  { name: 'gradient, right of the buttons', rect: [585, 85, 15, 118], kind: 'plain' },
  { name: 'gradient, bottom middle', rect: [398, 298, 42, 51], kind: 'plain' },
  { name: 'title banner Image2', rect: [93, 8, 400, 60], kind: 'picture' },
  { name: 'home-page banner Image1', rect: [45, 301, 350, 48], kind: 'picture' },
  { name: 'picture buttons in Panel3', rect: [15, 205, 566, 50], kind: 'picture' },
  { name: 'message panel Panel1', rect: [13, 263, 421, 32], kind: 'picture' },
  // The frame without the inside, where the focused box's caret blinks and the reference has
  // an answer typed; the green inside is checked where no answer reaches before one is typed.
  { name: 'answer box frame', rect: [305, 77, 152, 117], kind: 'picture', masks: [[307, 79, 148, 113]] },
  { name: 'answer box inside', rect: [412, 82, 40, 105], kind: 'plain' },
  { name: 'counter panel Panel2, bevel', rect: [443, 276, 139, 65], kind: 'picture', masks: [[447, 280, 131, 57]] },
  { name: 'counter panel Panel2, texts', rect: [447, 280, 131, 57], kind: 'text' },
  { name: 'limit line Label9, Label10', rect: [451, 257, 120, 16], kind: 'text' },
];
