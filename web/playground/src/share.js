// share.js - a script carried in a link's fragment: "#code=" and the script's
// UTF-8 bytes in base64url.

export function encodeScript(code) {
  const bytes = new TextEncoder().encode(code);
  let binary = '';
  for (const b of bytes) binary += String.fromCharCode(b);
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// The script of a fragment, or null when it carries none (or a broken one).
export function decodeFragment(hash) {
  const match = /^#code=([A-Za-z0-9_-]*)$/.exec(hash || '');
  if (!match) return null;
  try {
    const binary = atob(match[1].replace(/-/g, '+').replace(/_/g, '/'));
    return new TextDecoder('utf-8', { fatal: true }).decode(Uint8Array.from(binary, (c) => c.charCodeAt(0)));
  } catch {
    return null;
  }
}

export function shareLink(code, location) {
  return location.origin + location.pathname + '#code=' + encodeScript(code);
}
