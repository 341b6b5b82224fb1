// The engine, compiled to WebAssembly: every rule the page applies to what is typed or pasted,
// and every figure it shows, come from it. The page's build inlines the WebAssembly as gzip in
// base64 (ENGINE_WASM); it is inflated here, and handed to the engine, which fetches nothing.
import createEngine from './tallyrun_engine.js';

/* global ENGINE_WASM */
export async function loadEngine() {
    const packed = Uint8Array.from(atob(ENGINE_WASM), (c) => c.charCodeAt(0));
    const inflated = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    const wasmBinary = await new Response(inflated).arrayBuffer();
    return createEngine({wasmBinary});
}
