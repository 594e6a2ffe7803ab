// The outgoing invoices coming back on an incoming invoice, headless over a
// test server and driven by clicks and keys: only invoices of the customer
// and series with something left offered (neither cancelled nor denied),
// items loaded with what is left, the quantity asked at most that, the
// selection written when confirmed and changed, the invoices already
// returned shown again, and the customer's change asked about.
#include "forms/compras/SelDevolucaoNSSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverNSSaida = TDriverSemJanela;

// Customers 20 and 21, series 7 (code 7). Customer 20's outgoing invoices:
// 909 with item 901 of 10 (4 already back on incoming invoice 3) and item
// 902 of 5; 908 with item 801 of 2 back in full; 907 cancelled and 906
// denied, each with an item of 1.
class SelDevolucaoNSSaida : public ::testing::Test {
protected:
  void SetUp() override {
    std::vector<std::string> Linhas{
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (20, 20, 'CLIENTE', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (21, 21, 'OUTRO', 'S', 1)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO) values (7, 1, 7, 'SERIE SETE')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'PC', 'Peça')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (2, 1, 'P2')",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (3, 1, 20, 303)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, QUANTIDADEITEM)"
        " values (301, 3, 1, 1, 4)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, QUANTIDADEITEM)"
        " values (302, 3, 1, 2, 2)"};
    for (const auto& [Pk, Numero, Status] : {std::tuple{9, 909, "N"}, {8, 908, "N"}, {7, 907, "C"}, {6, 906, "D"}})
      Linhas.push_back("insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, STATUSNOTA)"
                       " values (" + std::to_string(Pk) + ", 1, 20, 7, " + std::to_string(Numero) + ", '" + Status +
                       "')");
    for (const auto& [Pk, Nota, Grade, Quantidade] :
         {std::tuple{901, 9, 1, 10}, {902, 9, 2, 5}, {801, 8, 1, 2}, {701, 7, 1, 1}, {601, 6, 1, 1}})
      Linhas.push_back(
          "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODIGOPRODUTO, QUANTIDADEITEM,"
          " VALORUNITARIO, FK_UNIDADEMEDIDA) values (" +
          std::to_string(Pk) + ", " + std::to_string(Nota) + ", " + std::to_string(Grade) + ", 'P" +
          std::to_string(Grade) + "', " + std::to_string(Quantidade) + ", 10, 5)");
    Linhas.push_back("insert into ITENSDEVOLVIDOSNFENTRADA (FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE)"
                     " values (301, 901, 4)");
    Linhas.push_back("insert into ITENSDEVOLVIDOSNFENTRADA (FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE)"
                     " values (302, 801, 2)");
    Sessao.Executa(Linhas);
    RecarregaConfiguracaoLoja();
    Selecao.FieldDefs = CamposItensNotasSaida();
    Selecao.CreateDataSet();
  }
  void TearDown() override { DefineAberturaRotinasValores(AbreRotinaPorNomeValores); }
  bool Abre(const std::function<void(TSelDevolucaoNSSaida&)>& Acao, int PkNotaEntrada = 0,
            const std::string& Tipo = "C") {
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TSelDevolucaoNSSaida&>(F)); });
    return AbreSelDevolucaoNSSaida(nullptr, Tipo, Selecao, 2, PkNotaEntrada);
  }
  // The caption of the entity's label.
  static std::string RotuloEntidade(TSelDevolucaoNSSaida& F) {
    TWinControl* Parte = F.ControleDoCampo("FK_Entidades");
    for (TControl* C : Parte->Parent()->Controls())
      if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Parte) return L->Caption();
    return {};
  }
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverNSSaida::Clica(*Combo.Edit());
    Combo.Edit()->SelectAll();
    DriverNSSaida::Digita(Codigo);
    DriverNSSaida::Pressiona(Teclas::VK_TAB);
  }
  // The current line's items: product, quantity left, mark and quantity coming back.
  static std::string Itens(TSelDevolucaoNSSaida& F) {
    std::string Texto;
    TKvClientDataSet& I = F.cdsItensNotaSaida;
    for (I.First(); !I.Eof(); I.Next())
      Texto += (Texto.empty() ? "" : "; ") + I.FieldByName("CODIGOPRODUTO").AsString() + " " +
               I.FieldByName("QUANTIDADEITEM").AsString() + I.FieldByName("CalcMarcado").AsString() + " " +
               I.FieldByName("CalcQtdeDevolver").AsString();
    return Texto;
  }
  // Invoice, item, quantity, customer and series of each selection row.
  std::vector<std::string> Selecionados() {
    std::vector<std::string> Linhas;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next())
      Linhas.push_back(Selecao.FieldByName("CalcPkNotaSaida").AsString() + " " +
                       Selecao.FieldByName("CalcPkItensNota").AsString() + " " +
                       Selecao.FieldByName("CalcQuantidade").AsString() + " " +
                       Selecao.FieldByName("CalcPkCliente").AsString() + " " +
                       Selecao.FieldByName("CalcPkSerie").AsString());
    return Linhas;
  }
  static void IncluiNota909(TSelDevolucaoNSSaida& F) {
    Digita(*F.DBLCBEntidade, "20");
    Digita(*F.DbLCBSerieNota, "7");
    DriverNSSaida::Clica(*F.BtnInclueNota);
    Digita(*F.DbLCBNota, "909");
  }
  std::string UltimoTexto() const {
    const std::vector<std::string> T = Roteiro.Textos();
    return T.empty() ? "" : T.back();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TKvClientDataSet Selecao;
};

// 908 (back in full), 907 (cancelled) and 906 (denied) are not offered; 909
// loads its items marked with what is left (6 of P1). P2 unmarked with the
// space bar, Enter on P1 asks at most 6 and takes 2.5; confirmed: one row.
TEST_F(SelDevolucaoNSSaida, SaldoQuantidadeEGravacao) {
  std::vector<std::string> Pedidos;
  DefineAberturaRotinasValores([&](const std::string& Rotina, TComponent*, std::vector<TValorRotina>& V) {
    Pedidos.push_back(Rotina + " " + std::get<std::string>(V.at(2)) + " " + std::get<std::string>(V.at(3)));
    V.at(3) = std::string("2.5");
    return 1;
  });
  EXPECT_TRUE(Abre([&](TSelDevolucaoNSSaida& F) {
    EXPECT_EQ(RotuloEntidade(F), "Cliente");
    Digita(*F.DBLCBEntidade, "20");
    Digita(*F.DbLCBSerieNota, "7");
    DriverNSSaida::Clica(*F.BtnInclueNota);
    for (const char* Numero : {"908", "907", "906"}) {
      Digita(*F.DbLCBNota, Numero);
      EXPECT_EQ(ChaveEscolhida(*F.DbLCBNota), 0) << Numero;
    }
    Digita(*F.DbLCBNota, "909");
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBNota), 9);
    EXPECT_EQ(Itens(F), "P1 6X 6; P2 5X 5");
    DriverNSSaida::Clica(*F.DBGItens);
    DriverNSSaida::Pressiona(Teclas::VK_HOME);
    DriverNSSaida::Pressiona(Teclas::VK_DOWN);
    DriverNSSaida::Pressiona(Teclas::VK_SPACE);
    DriverNSSaida::Pressiona(Teclas::VK_RETURN);
    DriverNSSaida::Pressiona(Teclas::VK_HOME);
    DriverNSSaida::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Itens(F), "P1 6X 2,5; P2 5  0");
    DriverNSSaida::Clica(*F.BtnGravaNota);
    DriverNSSaida::Clica(*F.BtnConfirma);
  }));
  EXPECT_EQ(Pedidos, (std::vector<std::string>{"AbreAlteraValor 6.00 6.00"}));
  EXPECT_EQ(Selecionados(), (std::vector<std::string>{"9 901 2,5 20 7"}));
}

// Opened on incoming invoice 3 with an empty selection: the invoices it
// already brought back (909 and 908, the latter with nothing left) are listed.
// A selection given comes back marked with its customer and series; another
// customer: "Não" keeps it, "Sim" drops the lines; confirmed with nothing
// listed, the selection is emptied.
TEST_F(SelDevolucaoNSSaida, ReabertaETrocaDeCliente) {
  EXPECT_FALSE(Abre(
      [&](TSelDevolucaoNSSaida& F) {
        ASSERT_EQ(F.cdsNotasDevolvidas.RecordCount(), 2);
        ASSERT_TRUE(F.cdsNotasDevolvidas.Locate("PK", {TValor::Inteiro32(8)}, 0));
        EXPECT_EQ(Itens(F), "");
        ASSERT_TRUE(F.cdsNotasDevolvidas.Locate("PK", {TValor::Inteiro32(9)}, 0));
        EXPECT_EQ(F.cdsNotasDevolvidas.FieldByName("CODIGONOTA").AsString(), "909");
        EXPECT_EQ(Itens(F), "P1 6  0; P2 5  0");
        DriverNSSaida::Clica(*F.BtnCancela);
      },
      3));
  ASSERT_TRUE(Abre([&](TSelDevolucaoNSSaida& F) {
    IncluiNota909(F);
    DriverNSSaida::Clica(*F.BtnGravaNota);
    DriverNSSaida::Clica(*F.BtnConfirma);
  }));
  ASSERT_EQ(Selecionados(), (std::vector<std::string>{"9 901 6 20 7", "9 902 5 20 7"}));
  EXPECT_TRUE(Abre([&](TSelDevolucaoNSSaida& F) {
    EXPECT_EQ(ChaveEscolhida(*F.DBLCBEntidade), 20);
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBSerieNota), 7);
    ASSERT_EQ(F.cdsNotasDevolvidas.RecordCount(), 1);
    EXPECT_EQ(Itens(F), "P1 6X 6; P2 5X 5");
    Roteiro.Responde("Não");
    Digita(*F.DBLCBEntidade, "21");
    EXPECT_EQ(UltimoTexto(), "Deseja realmente trocar de Cliente ?");
    EXPECT_EQ(ChaveEscolhida(*F.DBLCBEntidade), 20);
    Roteiro.Responde("Sim");
    Digita(*F.DBLCBEntidade, "21");
    EXPECT_EQ(F.cdsNotasDevolvidas.RecordCount(), 0);
    DriverNSSaida::Clica(*F.BtnConfirma);
  }));
  EXPECT_TRUE(Selecionados().empty());
}

// Of kind "F" the entity is called a supplier.
TEST_F(SelDevolucaoNSSaida, FornecedorPeloTipo) {
  EXPECT_FALSE(Abre(
      [&](TSelDevolucaoNSSaida& F) {
        EXPECT_EQ(RotuloEntidade(F), "Fornecedor");
        DriverNSSaida::Clica(*F.BtnCancela);
      },
      0, "F"));
}

}  // namespace
