/*
 * Runs command-line PDF and barcode tools as child processes and turns their text output into
 * values a test can compare. Executa is the base: it captures a child's standard output through a
 * pipe, and the word, information and code readers parse what it returns. Positions come back in
 * millimetres, whatever unit the tool reports. Most failures are recorded as non-fatal gtest
 * failures, so a caller goes on with an empty or placeholder result. CorEm starts no tool and
 * reads a page image already in memory.
 */
#include "Ferramentas.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/report/Saida.h"

extern char** environ;

int Executa(const std::vector<std::string>& Argumentos, std::string* Saida) {
  int Cano[2];
  if (pipe(Cano) != 0) return -1;
  posix_spawn_file_actions_t Acoes;
  posix_spawn_file_actions_init(&Acoes);
  posix_spawn_file_actions_adddup2(&Acoes, Cano[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&Acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The file actions run in the child in the order added, so the pipe's original descriptors are
  // closed only after the write end was duplicated onto standard output.
  posix_spawn_file_actions_addclose(&Acoes, Cano[0]);
  posix_spawn_file_actions_addclose(&Acoes, Cano[1]);
  std::vector<char*> Argv;
  // The pointers borrow the strings of Argumentos, which outlive the spawn; the null pointer added
  // below ends the vector, as exec requires.
  for (const auto& A : Argumentos) Argv.push_back(const_cast<char*>(A.c_str()));
  Argv.push_back(nullptr);
  pid_t Processo;
  const int Erro = posix_spawnp(&Processo, Argv[0], &Acoes, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Acoes);
  // The parent has to drop its own write end, or the read loop would never see end of file. After
  // a failed spawn this also makes the first read return 0 at once.
  close(Cano[1]);
  std::string Lido;
  char Buffer[65536];
  for (ssize_t N; (N = read(Cano[0], Buffer, sizeof Buffer)) > 0;) Lido.append(Buffer, static_cast<size_t>(N));
  close(Cano[0]);
  // Tested only here so that the pipe and the file actions are released on both paths. Saida is
  // left untouched when the spawn failed.
  if (Erro != 0) return -1;
  int Situacao = 0;
  // Waiting comes after reading to the end: a child that writes more than the pipe holds would
  // block, and waiting for it first would never finish.
  waitpid(Processo, &Situacao, 0);
  if (Saida) *Saida = std::move(Lido);
  // A child ended by a signal has no exit code and also gives -1.
  return WIFEXITED(Situacao) ? WEXITSTATUS(Situacao) : -1;
}

TPastaTemporaria::TPastaTemporaria() {
  std::random_device Aleatorio;
  FCaminho = std::filesystem::temp_directory_path() / ("teste_relatorio_" + std::to_string(Aleatorio()));
  std::filesystem::create_directories(FCaminho);
}

TPastaTemporaria::~TPastaTemporaria() { std::filesystem::remove_all(FCaminho); }

namespace {

// A PDF point is 1/72 inch, so xMin="72" becomes 25.4 mm.
constexpr double MmPorPonto = 25.4 / 72;

std::string SemEntidades(std::string Texto) {
  // "&amp;" stays last: "&amp;lt;" then ends as the literal "&lt;", where decoding it first would
  // go on to produce "<".
  const std::pair<const char*, const char*> Entidades[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [De, Para] : Entidades)
    for (size_t P; (P = Texto.find(De)) != std::string::npos;) Texto.replace(P, std::strlen(De), Para);
  return Texto;
}

}  // namespace

std::vector<TPalavra> Palavras(const std::string& ArquivoPdf) {
  std::string Xhtml;
  EXPECT_EQ(Executa({"pdftotext", "-bbox", ArquivoPdf, "-"}, &Xhtml), 0);
  std::vector<TPalavra> Resultado;
  static const std::regex Marca(
      R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  // Either alternative of the expression can match, in document order. A "<page " match leaves
  // group 1 unset and advances the counter, so the words that follow belong to that page and the
  // first page is 1.
  int Pagina = 0;
  for (std::sregex_iterator It(Xhtml.begin(), Xhtml.end(), Marca), Fim; It != Fim; ++It) {
    const std::smatch& M = *It;
    if (!M[1].matched) {
      ++Pagina;
      continue;
    }
    Resultado.push_back({Pagina, SemEntidades(M[5]), std::stod(M[1]) * MmPorPonto, std::stod(M[2]) * MmPorPonto,
                         std::stod(M[3]) * MmPorPonto, std::stod(M[4]) * MmPorPonto});
  }
  return Resultado;
}

std::vector<TPalavra> Palavras(const Rel::TDocumento& Documento, const TPastaTemporaria& Pasta) {
  const std::string Arquivo = Pasta / "palavras.pdf";
  Rel::GravaPdf(Documento, Arquivo);
  return Palavras(Arquivo);
}

// The result refers into the given vector, which must outlive it; a temporary vector would leave
// it dangling.
const TPalavra& Procura(const std::vector<TPalavra>& Palavras, const std::string& Texto, size_t Desde) {
  for (size_t I = Desde; I < Palavras.size(); ++I)
    if (Palavras[I].Texto == Texto) return Palavras[I];
  ADD_FAILURE() << "palavra não encontrada: " << Texto;
  // Static so that the returned reference stays valid. Its coordinates lie far off any page, and
  // page 0 is never counted.
  static const TPalavra Nenhuma{0, "", -1000, -1000, -1000, -1000};
  return Nenhuma;
}

std::string TextoDaPagina(const std::vector<TPalavra>& Palavras, int Pagina) {
  std::string Texto;
  for (const auto& P : Palavras)
    if (P.Pagina == Pagina) Texto += (Texto.empty() ? "" : " ") + P.Texto;
  return Texto;
}

std::map<std::string, std::string> InfoPdf(const std::string& ArquivoPdf, const std::string& Senha) {
  std::vector<std::string> Argumentos{"pdfinfo"};
  if (!Senha.empty()) Argumentos.insert(Argumentos.end(), {"-upw", Senha});
  Argumentos.push_back(ArquivoPdf);
  std::string Saida;
  std::map<std::string, std::string> Campos;
  if (Executa(Argumentos, &Saida) != 0) return Campos;
  std::istringstream Linhas(Saida);
  for (std::string Linha; std::getline(Linhas, Linha);) {
    // Only the first colon separates, so a value such as a time keeps its own. "Pages:   2" gives
    // Campos["Pages"] = "2"; a field with nothing after the colon is kept as "".
    const size_t P = Linha.find(':');
    if (P == std::string::npos) continue;
    const size_t V = Linha.find_first_not_of(' ', P + 1);
    Campos[Linha.substr(0, P)] = V == std::string::npos ? "" : Linha.substr(V);
  }
  return Campos;
}

namespace {

// zbarimg's lines for a page image; Recorte adds pdftoppm's crop options.
// The image goes as an uncompressed graymap: packing it as PNG and
// unpacking it took more than finding the codes.
std::vector<std::string> CodigosDaImagem(const std::string& ArquivoPdf, int Pagina, const std::string& Dpi,
                                         const std::vector<std::string>& Recorte) {
  const std::string Prefixo = ArquivoPdf + "-pagina";
  const std::string Numero = std::to_string(Pagina);
  // With -singlefile the output is named Prefixo plus ".pgm", without a page number, which is the
  // name passed to zbarimg below. It lands beside the PDF, and a later call for the same PDF
  // overwrites it.
  std::vector<std::string> Argumentos{"pdftoppm", "-r", Dpi, "-gray", "-singlefile", "-f", Numero, "-l", Numero};
  Argumentos.insert(Argumentos.end(), Recorte.begin(), Recorte.end());
  Argumentos.insert(Argumentos.end(), {ArquivoPdf, Prefixo});
  EXPECT_EQ(Executa(Argumentos), 0);
  std::string Saida;
  // The exit code is not checked because zbarimg also exits non-zero when it finds no code; that
  // case yields an empty list.
  Executa({"zbarimg", "-q", "--nodbus", Prefixo + ".pgm"}, &Saida);
  std::vector<std::string> Codigos;
  std::istringstream Linhas(Saida);
  for (std::string Linha; std::getline(Linhas, Linha);)
    if (!Linha.empty()) Codigos.push_back(Linha);
  return Codigos;
}

}  // namespace

std::vector<std::string> LeCodigos(const std::string& ArquivoPdf, int Pagina) {
  return CodigosDaImagem(ArquivoPdf, Pagina, "300", {});
}

std::vector<std::string> LeCodigosDaFaixa(const std::string& ArquivoPdf, int Pagina, double Topo, double Altura) {
  // pdftoppm takes the crop in pixels of the rendered resolution, so this 200 must match the "200"
  // passed below. The strip's 210 mm, the width of A4, become 1653 pixels.
  const auto Pixels = [](double Mm) { return std::to_string(static_cast<int>(Mm / 25.4 * 200)); };
  return CodigosDaImagem(ArquivoPdf, Pagina, "200",
                         {"-x", "0", "-y", Pixels(Topo), "-W", Pixels(210), "-H", Pixels(Altura)});
}

std::uint32_t CorEm(const Rel::TImagemPagina& Imagem, double Dpi, double XMm, double YMm) {
  // Truncation picks the pixel that contains the point: 10 mm at 96 dpi is 37.8, so pixel 37.
  const int X = static_cast<int>(XMm / 25.4 * Dpi), Y = static_cast<int>(YMm / 25.4 * Dpi);
  EXPECT_TRUE(X >= 0 && X < Imagem.Largura && Y >= 0 && Y < Imagem.Altura);
  return Imagem.Pixels.at(static_cast<size_t>(Y) * Imagem.Largura + X) & 0xFFFFFF;
}
