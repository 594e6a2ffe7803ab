/*
 * Packs and unpacks contents held in memory with zlib, and reads or writes ZIP archives with
 * libzip. The two unpacking functions work in blocks of 65536 bytes and test the total before
 * appending each block, so the result does not grow past the caller's limit. Failures reported by
 * the libraries are turned into EVEZuDFeException, and library handles are released on the way
 * out.
 */
#include "fiscal/core/Compactacao.h"

#include <zip.h>
#include <zlib.h>

#include <filesystem>
#include <memory>

#include "fiscal/core/DFeException.h"

namespace {

// Ends the inflate state on each way out, exceptions included. Z starts zeroed, so inflateEnd has
// no state to free when inflateInit2 has failed.
struct TFluxo {
  z_stream Z{};
  ~TFluxo() { inflateEnd(&Z); }
};

// Only builds the exception; the caller throws it.
EVEZuDFeException ErroLimite(size_t TamanhoMaximo) {
  return EVEZuDFeException("Conteúdo descompactado maior que o limite de " +
                           std::to_string(TamanhoMaximo) + " bytes; recusado.");
}

}  // namespace

std::string Descompacta(std::string_view Dados, size_t TamanhoMaximo) {
  const std::string Invalido = "Conteúdo compactado inválido ou incompleto.";
  TFluxo F;
  // 15 + 32: the largest window, and a gzip or zlib header told apart by itself.
  if (inflateInit2(&F.Z, 15 + 32) != Z_OK) throw EVEZuDFeException(Invalido);
  // zlib declares its input pointer without const but only reads through it.
  F.Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Dados.data()));
  F.Z.avail_in = static_cast<uInt>(Dados.size());

  std::string Saida;
  char Bloco[65536];
  int Estado = Z_OK;
  // The stream's own end mark is the normal way out. Input cut short, or empty, leaves inflate
  // unable to advance, and its Z_BUF_ERROR is raised as invalid content.
  while (Estado != Z_STREAM_END) {
    F.Z.next_out = reinterpret_cast<Bytef*>(Bloco);
    F.Z.avail_out = sizeof Bloco;
    Estado = inflate(&F.Z, Z_NO_FLUSH);
    if (Estado != Z_OK && Estado != Z_STREAM_END) throw EVEZuDFeException(Invalido);
    const size_t Produzidos = sizeof Bloco - F.Z.avail_out;
    // With a limit of 100000, the first full block (65536) is kept and a second one (131072)
    // raises. A total equal to the limit passes.
    if (Saida.size() + Produzidos > TamanhoMaximo)
      throw ErroLimite(TamanhoMaximo);
    Saida.append(Bloco, Produzidos);
  }
  return Saida;
}

std::string DescompactaZip(std::string_view Dados, size_t TamanhoMaximo) {
  const std::string Invalido = "Arquivo ZIP inválido ou incompleto.";
  zip_error_t Erro;
  zip_error_init(&Erro);
  // The 0 leaves Dados owned by the caller: libzip reads it in place, so it must outlive the
  // archive.
  zip_source_t* Fonte = zip_source_buffer_create(Dados.data(), Dados.size(), 0, &Erro);
  zip_error_fini(&Erro);
  if (!Fonte) throw EVEZuDFeException(Invalido);
  zip_t* Arquivo = zip_open_from_source(Fonte, ZIP_RDONLY, nullptr);
  if (!Arquivo) {
    // A successful open hands Fonte to the archive; after a failed one it is still ours to free.
    zip_source_free(Fonte);
    throw EVEZuDFeException(Invalido);
  }
  // Declared before Entrada so that the entry is closed first and the archive after it.
  const std::unique_ptr<zip_t, int (*)(zip_t*)> Dono(Arquivo, zip_close);
  zip_stat_t Estado;
  if (zip_get_num_entries(Arquivo, 0) < 1 || zip_stat_index(Arquivo, 0, 0, &Estado) != 0)
    throw EVEZuDFeException(Invalido);
  // Refuses early by the declared size. That size may be absent or differ from the real one, so
  // the loop below counts again.
  if ((Estado.valid & ZIP_STAT_SIZE) && Estado.size > TamanhoMaximo)
    throw ErroLimite(TamanhoMaximo);
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> Entrada(zip_fopen_index(Arquivo, 0, 0),
                                                                  zip_fclose);
  if (!Entrada) throw EVEZuDFeException(Invalido);
  std::string Saida;
  char Bloco[65536];
  for (;;) {
    const zip_int64_t Lidos = zip_fread(Entrada.get(), Bloco, sizeof Bloco);
    if (Lidos < 0) throw EVEZuDFeException(Invalido);
    if (Lidos == 0) return Saida;
    if (Saida.size() + static_cast<size_t>(Lidos) > TamanhoMaximo)
      throw ErroLimite(TamanhoMaximo);
    Saida.append(Bloco, static_cast<size_t>(Lidos));
  }
}

std::string Compacta(std::string_view Dados) {
  z_stream Z{};
  // 15 + 16 asks for the largest window and a gzip header.
  if (deflateInit2(&Z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw EVEZuDFeException("Falha ao compactar");
  // deflateBound gives the worst-case size, so a single deflate with Z_FINISH has room to reach
  // Z_STREAM_END.
  std::string Saida(deflateBound(&Z, static_cast<uLong>(Dados.size())), '\0');
  Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Dados.data()));
  Z.avail_in = static_cast<uInt>(Dados.size());
  Z.next_out = reinterpret_cast<Bytef*>(Saida.data());
  Z.avail_out = static_cast<uInt>(Saida.size());
  const int Resultado = deflate(&Z, Z_FINISH);
  deflateEnd(&Z);
  if (Resultado != Z_STREAM_END) throw EVEZuDFeException("Falha ao compactar");
  Saida.resize(Z.total_out);
  return Saida;
}

bool GravaArquivoZip(const std::string& Arquivo, const std::vector<std::string>& Arquivos) {
  int Codigo = 0;
  zip_t* Zip = zip_open(Arquivo.c_str(), ZIP_CREATE, &Codigo);
  if (!Zip) throw EVEZuDFeException("Arquivo compactado não pode ser aberto: " + Arquivo);
  // Drops the pending changes and frees the archive, then answers the exception to throw; Zip must
  // not be used afterwards.
  const auto Falha = [Zip, &Arquivo] {
    zip_discard(Zip);
    return EVEZuDFeException("Arquivo compactado não pode ser gravado: " + Arquivo);
  };
  // Deletions are only noted here; the file on disk changes at zip_close.
  for (zip_int64_t I = zip_get_num_entries(Zip, 0) - 1; I >= 0; --I) zip_delete(Zip, static_cast<zip_uint64_t>(I));
  int Entradas = 0;
  for (const std::string& Caminho : Arquivos) {
    if (!std::filesystem::is_regular_file(Caminho)) continue;
    // The file is read when the archive is closed, so it must still exist then.
    zip_source_t* Fonte = zip_source_file(Zip, Caminho.c_str(), 0, -1);
    if (!Fonte) throw Falha();
    const std::string Nome = std::filesystem::path(Caminho).filename().string();
    // Two paths with the same bare name make one entry, the later replacing the earlier. Once
    // added, the source belongs to the archive.
    if (zip_file_add(Zip, Nome.c_str(), Fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(Fonte);
      throw Falha();
    }
    ++Entradas;
  }
  // Discarding also forgets the deletions above, so an existing archive keeps its entries.
  if (Entradas == 0) {
    zip_discard(Zip);
    return false;
  }
  if (zip_close(Zip) != 0) throw Falha();
  return true;
}
