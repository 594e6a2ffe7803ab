// The map of the source tree: README.md fits in 8 KB, its layout table has a
// row and a page for every folder, the links of README.md and of the pages
// lead to files and headings, DependenciasPastas.txt names exactly the
// folders of other rows whose files each row's sources include, and the
// units of a folder (a source with its header) include one another in no
// circle, but in the folders that still hold one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Fontes(PASTA_FONTES);

std::string LeMapa(const fs::path& Arquivo) {
  std::ifstream Entrada(Arquivo);
  std::stringstream Texto;
  Texto << Entrada.rdbuf();
  return Texto.str();
}

std::vector<std::string> LinhasMapa(const std::string& Texto) {
  std::vector<std::string> Linhas;
  std::istringstream Entrada(Texto);
  for (std::string Linha; std::getline(Entrada, Linha);) Linhas.push_back(Linha);
  return Linhas;
}

// Build folders, hidden folders and the tests' mirror of the tree stay out of the map's walk.
bool ForaDoMapa(const fs::path& Relativo) {
  const std::string Primeira = Relativo.begin()->string();
  return Primeira.rfind("build", 0) == 0 || Primeira[0] == '.' || Primeira == "tests";
}

std::string Relativo(const fs::path& Caminho) { return Caminho.lexically_relative(Fontes).generic_string(); }

// Every folder the table must list: the top-level ones and each with a CMakeLists.txt.
std::set<std::string> PastasDaArvore() {
  std::set<std::string> Pastas;
  for (const auto& Item : fs::directory_iterator(Fontes))
    if (Item.is_directory() && Item.path().filename().string()[0] != '.' &&
        Item.path().filename().string().rfind("build", 0) != 0)
      Pastas.insert(Item.path().filename().string());
  for (auto I = fs::recursive_directory_iterator(Fontes); I != fs::recursive_directory_iterator(); ++I) {
    if (!I->is_directory()) continue;
    if (ForaDoMapa(fs::path(Relativo(I->path())))) {
      I.disable_recursion_pending();
      continue;
    }
    if (fs::exists(I->path() / "CMakeLists.txt")) Pastas.insert(Relativo(I->path()));
  }
  return Pastas;
}

struct TLinhaTabela {
  std::string Pasta, Linha;
};

// The rows of the layout table: "| [name](pasta/README.md) | ... |".
std::vector<TLinhaTabela> LinhasTabela() {
  const std::regex Linha(R"(^\| \[[^\]]+\]\(([^)]+)/README\.md\) \|.*)");
  std::vector<TLinhaTabela> Linhas;
  for (const std::string& Texto : LinhasMapa(LeMapa(Fontes / "README.md"))) {
    std::smatch M;
    if (std::regex_match(Texto, M, Linha)) Linhas.push_back({M[1], Texto});
  }
  return Linhas;
}

// The anchor of a heading: lower case, spaces as hyphens, punctuation dropped.
std::string AncoraTitulo(const std::string& Titulo) {
  std::string Ancora;
  for (const unsigned char C : Titulo) {
    if (C >= 0x80 || std::isalnum(C) || C == '-' || C == '_') Ancora += static_cast<char>(std::tolower(C));
    else if (C == ' ') Ancora += '-';
  }
  return Ancora;
}

std::set<std::string> AncorasPagina(const fs::path& Pagina) {
  std::set<std::string> Ancoras;
  const std::regex Titulo(R"(^#+ (.*)$)");
  for (const std::string& Texto : LinhasMapa(LeMapa(Pagina))) {
    std::smatch M;
    if (std::regex_match(Texto, M, Titulo)) Ancoras.insert(AncoraTitulo(M[1]));
  }
  return Ancoras;
}

// Each relative link of a page, "[text](target)" or "[text](target#anchor)", leads to a file (and heading).
void ConfereLigacoes(const fs::path& Pagina) {
  SCOPED_TRACE(Relativo(Pagina));
  const std::string Texto = LeMapa(Pagina);
  const std::regex Ligacao(R"(\]\(([^)\s]+)\))");
  for (std::sregex_iterator I(Texto.begin(), Texto.end(), Ligacao), Fim; I != Fim; ++I) {
    const std::string Alvo = (*I)[1];
    if (Alvo.find("://") != std::string::npos) continue;
    const size_t Cerquilha = Alvo.find('#');
    const fs::path Arquivo =
        Cerquilha == 0 ? Pagina : Pagina.parent_path() / Alvo.substr(0, Cerquilha);
    EXPECT_TRUE(fs::is_regular_file(Arquivo)) << Alvo;
    if (Cerquilha != std::string::npos && fs::is_regular_file(Arquivo)) {
      EXPECT_TRUE(AncorasPagina(Arquivo).count(Alvo.substr(Cerquilha + 1))) << Alvo;
    }
  }
}

// DependenciasPastas.txt: "pasta: usada usada ...", lines starting with '#' are comments.
std::map<std::string, std::set<std::string>> SetasDeclaradas() {
  std::map<std::string, std::set<std::string>> Setas;
  for (const std::string& Linha : LinhasMapa(LeMapa(Fontes / "DependenciasPastas.txt"))) {
    if (Linha.empty() || Linha[0] == '#') continue;
    const size_t DoisPontos = Linha.find(':');
    if (DoisPontos == std::string::npos) {
      ADD_FAILURE() << "no colon: " << Linha;
      continue;
    }
    std::istringstream Usadas(Linha.substr(DoisPontos + 1));
    auto& Destinos = Setas[Linha.substr(0, DoisPontos)];
    for (std::string Usada; Usadas >> Usada;) Destinos.insert(Usada);
  }
  return Setas;
}

// The row a file belongs to: the deepest folder of the table that holds it.
std::string PastaDoArquivo(const std::string& Arquivo, const std::set<std::string>& Pastas) {
  for (fs::path P = fs::path(Arquivo).parent_path(); !P.empty(); P = P.parent_path())
    if (Pastas.count(P.generic_string())) return P.generic_string();
  return {};
}

// An include by path from the source root or beside the file; one that names no file of the tree
// (a system header, a file the build generates) is no arrow.
std::string ArquivoIncluido(const fs::path& Fonte, const std::string& Incluido) {
  for (const fs::path& Base : {Fonte.parent_path(), Fontes}) {
    const fs::path Caminho = (Base / Incluido).lexically_normal();
    if (fs::is_regular_file(Caminho)) return Relativo(Caminho);
  }
  return {};
}

bool EhFonte(const fs::path& Arquivo) {
  const std::string Extensao = Arquivo.extension().string();
  return Extensao == ".cpp" || Extensao == ".h" || Extensao == ".inc" || Extensao == ".def";
}

// For each row, the other rows its sources include, with one file that does.
std::map<std::string, std::map<std::string, std::string>> SetasDasFontes(const std::set<std::string>& Pastas) {
  std::map<std::string, std::map<std::string, std::string>> Setas;
  const std::regex Inclusao(R"(^\s*#\s*include\s*"([^"]+)\".*)");
  for (auto I = fs::recursive_directory_iterator(Fontes); I != fs::recursive_directory_iterator(); ++I) {
    const std::string Arquivo = Relativo(I->path());
    if (I->is_directory() && ForaDoMapa(fs::path(Arquivo))) I.disable_recursion_pending();
    if (!I->is_regular_file() || !EhFonte(I->path())) continue;
    const std::string Origem = PastaDoArquivo(Arquivo, Pastas);
    for (const std::string& Linha : LinhasMapa(LeMapa(I->path()))) {
      std::smatch M;
      if (!std::regex_match(Linha, M, Inclusao)) continue;
      const std::string Incluido = ArquivoIncluido(I->path(), M[1]);
      if (Incluido.empty()) continue;
      const std::string Destino = PastaDoArquivo(Incluido, Pastas);
      if (Destino != Origem) Setas[Origem].emplace(Destino, Arquivo);
    }
  }
  return Setas;
}

// Folders whose units still include one another in a circle.
const std::set<std::string> PastasComCiclos = {
    "Lib/controls",    "Lib/core",      "Lib/printing",  "boleto",          "boleto/impressao",
    "client",          "fiscal/core",   "fiscal/gnre",   "fiscal/mdfe",     "fiscal/sped/icmsipi",
    "forms/cadastros", "forms/comum",   "forms/produtos", "nfse/core",      "platform/base",
    "platform/data",   "platform/db",   "platform/report", "platform/ui"};

// The units of the folder (its files by path without the extension) and
// the other units of it that each one's files include.
std::map<std::string, std::set<std::string>> InclusoesDaPasta(const std::string& Pasta) {
  std::map<std::string, std::set<std::string>> Unidades;
  const std::regex Inclusao(R"(^\s*#\s*include\s*"([^"]+)\".*)");
  const auto Unidade = [](const std::string& Arquivo) { return fs::path(Arquivo).replace_extension().generic_string(); };
  for (const auto& Item : fs::directory_iterator(Fontes / Pasta)) {
    const std::string Extensao = Item.path().extension().string();
    if (!Item.is_regular_file() || (Extensao != ".cpp" && Extensao != ".h")) continue;
    const std::string Origem = Unidade(Relativo(Item.path()));
    Unidades[Origem];
    for (const std::string& Linha : LinhasMapa(LeMapa(Item.path()))) {
      std::smatch M;
      if (!std::regex_match(Linha, M, Inclusao)) continue;
      const std::string Incluido = ArquivoIncluido(Item.path(), M[1]);
      if (fs::path(Incluido).extension() == ".h" && fs::path(Incluido).parent_path() == Pasta &&
          Unidade(Incluido) != Origem)
        Unidades[Origem].insert(Unidade(Incluido));
    }
  }
  return Unidades;
}

// A circle of the graph as "A -> B -> A"; empty when there is none.
std::string CirculoDe(const std::map<std::string, std::set<std::string>>& Grafo) {
  std::map<std::string, int> Estado;  // 1 on the path, 2 done
  std::vector<std::string> Caminho;
  std::function<std::string(const std::string&)> Visita = [&](const std::string& No) -> std::string {
    Estado[No] = 1;
    Caminho.push_back(No);
    for (const std::string& Proximo : Grafo.at(No)) {
      if (Estado[Proximo] == 1) {
        std::string Texto;
        for (auto I = std::find(Caminho.begin(), Caminho.end(), Proximo); I != Caminho.end(); ++I) Texto += *I + " -> ";
        return Texto + Proximo;
      }
      if (Estado[Proximo] == 0)
        if (std::string Achado = Visita(Proximo); !Achado.empty()) return Achado;
    }
    Estado[No] = 2;
    Caminho.pop_back();
    return {};
  };
  for (const auto& [No, Destinos] : Grafo)
    if (Estado[No] == 0)
      if (std::string Achado = Visita(No); !Achado.empty()) return Achado;
  return {};
}

std::set<std::string> PastasDaTabela() {
  std::set<std::string> Pastas;
  for (const TLinhaTabela& L : LinhasTabela()) Pastas.insert(L.Pasta);
  return Pastas;
}

TEST(Mapa, ReadmeCabeEmOitoKB) { EXPECT_LE(fs::file_size(Fontes / "README.md"), 8u * 1024u); }

TEST(Mapa, CadaPastaTemSuaLinhaESuaPagina) {
  const std::vector<TLinhaTabela> Linhas = LinhasTabela();
  std::set<std::string> NaTabela;
  for (const TLinhaTabela& L : Linhas) {
    SCOPED_TRACE(L.Pasta);
    EXPECT_TRUE(NaTabela.insert(L.Pasta).second);
    EXPECT_TRUE(fs::is_regular_file(Fontes / L.Pasta / "README.md"));
    EXPECT_LE(L.Linha.size(), 120u);
  }
  for (const std::string& Pasta : PastasDaArvore()) EXPECT_TRUE(NaTabela.count(Pasta)) << Pasta;
}

TEST(Mapa, LigacoesLevamAArquivos) {
  ConfereLigacoes(Fontes / "README.md");
  for (const TLinhaTabela& L : LinhasTabela())
    if (fs::is_regular_file(Fontes / L.Pasta / "README.md")) {
      ConfereLigacoes(Fontes / L.Pasta / "README.md");
    }
}

TEST(Mapa, IncludesEntrePastasSaoOsDeclarados) {
  const std::set<std::string> Pastas = PastasDaTabela();
  const auto Declaradas = SetasDeclaradas();
  const auto Usadas = SetasDasFontes(Pastas);
  for (const auto& [Origem, Destinos] : Declaradas) {
    SCOPED_TRACE(Origem);
    EXPECT_TRUE(Pastas.count(Origem)) << "not a folder of the table";
    for (const std::string& Destino : Destinos) {
      EXPECT_TRUE(Pastas.count(Destino)) << Destino << " is not a folder of the table";
      EXPECT_TRUE(Usadas.count(Origem) && Usadas.at(Origem).count(Destino)) << "declared, included by no file: " << Destino;
    }
  }
  for (const auto& [Origem, Destinos] : Usadas)
    for (const auto& [Destino, Arquivo] : Destinos)
      EXPECT_TRUE(Declaradas.count(Origem) && Declaradas.at(Origem).count(Destino))
          << Arquivo << " includes " << Destino << ", which DependenciasPastas.txt does not declare for " << Origem;
}

TEST(Mapa, UnidadesDeUmaPastaSemCirculos) {
  for (const std::string& Pasta : PastasDaTabela()) {
    SCOPED_TRACE(Pasta);
    const std::string Circulo = CirculoDe(InclusoesDaPasta(Pasta));
    if (PastasComCiclos.count(Pasta))
      EXPECT_FALSE(Circulo.empty()) << "no circle left: take it out of PastasComCiclos";
    else
      EXPECT_TRUE(Circulo.empty()) << Circulo;
  }
}

}  // namespace
