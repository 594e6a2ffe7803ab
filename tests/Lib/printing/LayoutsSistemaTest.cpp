// Built-in report layouts belong to the system maintainer, whom the
// server's settings name: the server refuses other sessions' changes to them
// and makes their copies user layouts.
#include <gtest/gtest.h>

#include <string>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "LayoutsTeste.h"
#include "Relatorios.h"
#include "SessaoGerador.h"
#include "platform/data/Field.h"
#include "platform/ui/Forms.h"

namespace {

// A built-in layout 1 (sort entry 11, area 21 with an item) and a user
// layout 2 without a flag (area 22).
void PreparaLayoutsSistema(TSessaoGerador& Sessao) {
  TLayoutTeste Sistema{.Sql = SqlVendas, .Sistema = "S"};
  Sistema.Ordens = {{.Pk = 11, .Ordem = 1, .NomeCampo = "VENDEDOR", .Quebra = "S"}};
  Sistema.Areas = {{.Pk = 21, .Codigo = 1, .Tipo = 4, .Campos = {{.NomeCampo = "VENDEDOR"}}}};
  TLayoutTeste Usuario{.Pk = 2, .Sql = SqlVendas, .Sistema = ""};
  Usuario.Ordens = {{.Pk = 12, .Ordem = 1, .NomeCampo = "VENDEDOR", .Quebra = "S"}};
  Usuario.Areas = {{.Pk = 22, .Codigo = 1, .Tipo = 3, .Ordem = 12, .Campos = {{.NomeCampo = "VENDEDOR"}}}};
  Sessao.Executa(Comandos(Sistema));
  Sessao.Executa(Comandos(Usuario));
  // New keys after the tests' own.
  std::vector<std::string> Sequencias;
  for (const char* Tabela : {"LAYOUTSCUSTOMIZADOS", "ORDEMRELATORIO", "AREASRELATORIO", "CAMPOSRELATORIO",
                             "ACUMULADORESRELATORIO"})
    for (const char* Prefixo : {"G_", "G_KV_"})
      Sequencias.push_back(std::string("alter sequence ") + Prefixo + Tabela + " restart with 5000");
  Sessao.Executa(Sequencias);
}

void Provedor(TKvClientDataSet& D, const std::string& Nome,
              const std::vector<std::pair<std::string, TValor>>& Parametros) {
  D.RemoteServer = KvAmbiente().RemoteServer;
  D.ProviderName = Nome;
  D.FetchParams();
  for (const auto& [Param, Valor] : Parametros)
    if (TParam* P = D.Params.FindParam(Param)) P->Value = Valor;
}

std::string CopiaLayout(int Pk, const char* Flag) {
  TKvClientDataSet Copia;
  Copia.RemoteServer = KvAmbiente().RemoteServer;
  Copia.ProviderName = "dspCopiaConfigRelatorios";
  Copia.FetchParams();
  Copia.Params.FindParam("IPKCONFIGRELATORIO")->Value = TValor::Inteiro32(Pk);
  Copia.Params.FindParam("CFLAGSISTEMA")->Value = TValor::Texto(Flag);
  Copia.Open();
  return Copia.FieldByName("IRESULT").AsString();
}

// For any session but the system maintainer's the server refuses changes
// to built-in layouts and their rows, whatever the client sends, and its
// copies are user layouts; the maintainer's pass and its copies are built-in.
void ConfereLayoutsSistema(const char* Usuario) {
  TSessaoGerador Sessao(Usuario);
  Sessao.DefineMantenedor("administrador");
  const bool Mantenedor = std::string(Usuario) == "ADMINISTRADOR";
  PreparaLayoutsSistema(Sessao);
  const std::string Recusa = Mantenedor ? "" : "Configuração de Relatório do Sistema não pode ser alterada.";

  TKvClientDataSet Quem;
  Provedor(Quem, "dspUsuarioMantenedor", {{"CMANTENEDOR", TValor::Texto("S")}});
  Quem.Open();
  EXPECT_EQ(Quem.FieldByName("MANTENEDOR").AsString(), Mantenedor ? "S" : "N");

  // The break links of a built-in layout's areas, and of a user layout's.
  for (const auto& [Layout, Esperado] : {std::pair{1, Recusa}, std::pair{2, std::string()}}) {
    TKvClientDataSet Areas;
  Provedor(Areas, "dspAreasRelatorioAuxDelecao", {{"FK_LAYOUTSCUSTOMIZADOS", TValor::Inteiro32(Layout)}});
    Areas.Open();
    Areas.Edit();
    if (Layout == 1)
      Areas.FieldByName("FK_ORDEMRELATORIO").SetAsInteger(11);
    else
      Areas.FieldByName("FK_ORDEMRELATORIO").Clear();
    Areas.Post();
    EXPECT_EQ(Aplica(Areas), Esperado) << Layout;
  }
  // The layout's rows: a changed description, and a user layout made built-in.
  for (const auto& [Pk, Esperado] : {std::pair{1, Recusa}, std::pair{2, Recusa}}) {
    TKvClientDataSet Layout;
  Provedor(Layout, "dspCadConfigRelatorios", {{"TipoSelect", TValor::Inteiro32(3)}, {"Pk", TValor::Inteiro32(Pk)}});
    Layout.Open();
    Layout.Edit();
    if (Pk == 1)
      Layout.FieldByName("DESCRICAO").SetAsString("Outra");
    else
      Layout.FieldByName("FLAGSISTEMA").SetAsString("S");
    Layout.Post();
    EXPECT_EQ(Aplica(Layout), Esperado) << Pk;
  }
  EXPECT_EQ(Sessao.Linhas("select DESCRICAO from LAYOUTSCUSTOMIZADOS where PK = 1").at(0).at(0),
            Mantenedor ? "Outra" : "Vendas por vendedor");
  // An item of a built-in layout's area, changed through its nest.
  {
    TKvClientDataSet Layout;
  Provedor(Layout, "dspCadConfigRelatorios", {{"TipoSelect", TValor::Inteiro32(3)}, {"Pk", TValor::Inteiro32(1)}});
    Layout.Open();
    TKvClientDataSet Areas, Campos;
    Areas.SetDataSetField(&Layout.FieldByName("qAreasRelatorio"));
    Campos.SetDataSetField(&Areas.FieldByName("qCamposRelatorio"));
    Campos.Edit();
    Campos.FieldByName("COLUNA").SetAsInteger(9);
    Campos.Post();
    EXPECT_EQ(Aplica(Layout), Recusa);
  }
  const std::string Copia = CopiaLayout(1, "S");
  EXPECT_EQ(Sessao.Linhas("select FLAGSISTEMA from LAYOUTSCUSTOMIZADOS where PK = " + Copia).at(0).at(0),
            Mantenedor ? "S" : "N");
}

}  // namespace

TEST(LayoutsSistema, UsuarioComumNaoAlteraOsDoSistema) { ConfereLayoutsSistema("COMUM"); }

TEST(LayoutsSistema, MantenedorAlteraOsDoSistema) { ConfereLayoutsSistema("ADMINISTRADOR"); }

TEST(LayoutsSistema, UsuarioComumImprimeUmDoSistema) {
  TSessaoGerador Sessao("COMUM");
  Sessao.DefineMantenedor("ADMINISTRADOR");
  PreparaLayoutsSistema(Sessao);
  // The layout's right, which the server checks before it runs the layout's select.
  Sessao.Executa(
      {"insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (1, 1, 10, 'S')"});
  Sessao.Executa(Vendas({{"1", "'A'", "'X'", "1", "null", "null", "null"}, {"2", "'B'", "'X'", "1", "null", "null", "null"}}));
  TAmbienteRelatorio Amb;
  const std::string Arquivo = Amb.Filas / "Sistema.txt";
  Amb.SalvaComo(Arquivo);
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  Amb.Roteiro.Responde("Não");
  ImprimeLayoutCustomizado(nullptr, 1, "Vendas", {"iPk=0"}, false, true);
  EXPECT_EQ(LeArquivo(Arquivo), "A\r\nB");
}
