// The server's map of the modules each form's right opens
// (server/core/AcessoModulos.cpp) against the catalogue of open routines:
// every routine's form opened as the administrator, in this process, with
// the modules it asks the server for recorded, and the shared connections
// that the form's own source file names (those it connects later, on a
// button). A form of table FORMS needs
// its name on each module it opened; a form that FORMS does not list (a
// dialog another form opens) needs each of its modules listed for some form
// or for every user.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "client/RotinasAbertura.h"
#include "platform/base/Texto.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "server/core/AcessoModulos.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/forms/TelaItensTeste.h"

namespace {

// The internal name of the routine's form, as FORMS keeps it (TCadRegiao: CadRegiao).
std::string NomeInternoDoForm(const TRotinaAbertura& R) {
  const std::string Classe = R.Classe;
  return Classe.rfind('T', 0) == 0 ? Classe.substr(1) : Classe;
}

// The modules that the form's source file (forms/<area>/<Form>.cpp,
// Lib/core/forms/<Form>.cpp) names in its shared connections.
std::set<std::string> ModulosDoFonte(const std::string& Form) {
  std::set<std::string> R;
  const std::regex Conexao(R"(ChildName\s*=[^;]*)"), Nome(R"xx("(\w+)")xx");
  for (const auto& Pasta : {std::filesystem::path(PASTA_FONTES) / "forms", std::filesystem::path(PASTA_FONTES) / "Lib/core"}) {
    for (const auto& Entrada : std::filesystem::recursive_directory_iterator(Pasta)) {
      if (Entrada.path().filename() != Form + ".cpp") continue;
      std::ifstream Arquivo(Entrada.path());
      const std::string Texto{std::istreambuf_iterator<char>(Arquivo), {}};
      for (std::sregex_iterator C(Texto.begin(), Texto.end(), Conexao), Fim; C != Fim; ++C) {
        const std::string Atribuicao = C->str();
        for (std::sregex_iterator N(Atribuicao.begin(), Atribuicao.end(), Nome); N != Fim; ++N) R.insert((*N)[1]);
      }
    }
  }
  return R;
}

// The modules each routine's form opens, by property as the client names it.
std::map<std::string, std::set<std::string>> ModulosDasRotinas(TSessaoTelas& Sessao) {
  std::map<std::string, std::set<std::string>> Modulos;
  const std::string Abre = "AbreModulo ";
  for (const TRotinaAbertura& R : RotinasAbertura()) {
    if (!R.Abre) continue;
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    for (int I = 0; I < 8; ++I) Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    const size_t Antes = Sessao.Pedidos().size();
    try {
      AbreRotina(R.Nome, nullptr, TValoresAbertura(R.Quantidades.front(), 0));
    } catch (const std::exception&) {
      // A routine that needs a record of its own still asked for its modules.
    }
    std::set<std::string>& DoForm = Modulos[NomeInternoDoForm(R)];
    DoForm.merge(ModulosDoFonte(NomeInternoDoForm(R)));
    for (size_t I = Antes; I < Sessao.Pedidos().size(); ++I)
      if (Sessao.Pedidos()[I].rfind(Abre, 0) == 0) DoForm.insert(Sessao.Pedidos()[I].substr(Abre.size()));
  }
  return Modulos;
}

bool ListaForm(const TAcessoModulo& Acesso, const std::string& Form) {
  for (const char* F : Acesso.Forms)
    if (Utf8::IguaisSemCaixa(F, Form)) return true;
  return false;
}

TEST(AcessoModulos, OMapaDoServidorTemCadaModuloQueUmFormAbre) {
  TSessaoTelas Sessao;
  PreparaItens(Sessao, 1);
  // The configuration form looks the accountant's municipality up in the postal-code base.
  Sessao.ConfiguraCorreio({TabelaLocaisCorreio});
  std::set<std::string> Listados;
  for (const std::vector<std::string>& L : Sessao.Linhas("select NOMEINTERNO from FORMS"))
    Listados.insert(Utf8::Maiusculas(L.at(0)));
  const std::map<std::string, std::set<std::string>> Modulos = ModulosDasRotinas(Sessao);
  ASSERT_FALSE(Modulos.empty());
  size_t Pares = 0;
  for (const auto& [Form, DoForm] : Modulos) {
    const bool NaTabela = Listados.count(Utf8::Maiusculas(Form)) > 0;
    for (const std::string& Modulo : DoForm) {
      SCOPED_TRACE(Form + " -> " + Modulo);
      const TAcessoModulo* Acesso = ProcuraAcessoModulo(Modulo);
      if (!Acesso) {
        ADD_FAILURE() << "módulo fora do mapa";
        continue;
      }
      if (Acesso->TodosUsuarios) continue;
      if (NaTabela) {
        EXPECT_TRUE(ListaForm(*Acesso, Form)) << "form fora do módulo";
        ++Pares;
      } else {
        EXPECT_FALSE(Acesso->Forms.empty()) << "módulo de um diálogo sem form que o abra";
      }
    }
  }
  EXPECT_GT(Pares, 0u);
}

// Every form the map names is one that FORMS lists, so that a right can reach it.
TEST(AcessoModulos, OsFormsDoMapaEstaoNaTabela) {
  TSessaoTelas Sessao;
  std::set<std::string> Listados;
  for (const std::vector<std::string>& L : Sessao.Linhas("select NOMEINTERNO from FORMS"))
    Listados.insert(Utf8::Maiusculas(L.at(0)));
  for (const TAcessoModulo& A : AcessoModulos())
    for (const char* Form : A.Forms) EXPECT_TRUE(Listados.count(Utf8::Maiusculas(Form))) << A.Propriedade << " " << Form;
}

}  // namespace
