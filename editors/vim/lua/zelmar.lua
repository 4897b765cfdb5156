-- zelmar.lua - starts zelmar-lsp from Neovim's built-in client for every
-- Zelmar buffer: require("zelmar").setup() in init.lua, or
-- require("zelmar").setup({ cmd = { "/path/to/zelmar-lsp" } }).
local M = {}

function M.setup(options)
  options = options or {}
  local cmd = options.cmd or { "zelmar-lsp" }
  vim.api.nvim_create_autocmd("FileType", {
    pattern = "zelmar",
    callback = function(args)
      vim.bo[args.buf].omnifunc = "v:lua.vim.lsp.omnifunc"
      local folder = vim.fn.fnamemodify(vim.api.nvim_buf_get_name(args.buf), ":p:h")
      if vim.lsp.start then
        vim.lsp.start({ name = "zelmar-lsp", cmd = cmd, root_dir = folder }, { bufnr = args.buf })
      else
        -- Neovim 0.7: one client, attached to each buffer.
        M.client = M.client or vim.lsp.start_client({ name = "zelmar-lsp", cmd = cmd, root_dir = folder })
        vim.lsp.buf_attach_client(args.buf, M.client)
      end
    end,
  })
end

return M
