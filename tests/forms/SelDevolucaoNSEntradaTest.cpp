// The incoming invoices given back, headless over a test server and driven
// by clicks and keys: only invoices with something left offered, items loaded
// with their remainder, the selection written only when confirmed and
// changed, and the supplier's change asked about.
#include "forms/faturamento/SelDevolucaoNSEntrada.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverDevolucao = TDriverSemJanela;

// Suppliers 10 and 11. Supplier 10's incoming invoice 3 (number 503): item
// 301 of 10 with 4 already given back, item 302 of 5; invoice 4 (number
// 504): item 401 of 2 given back in full.
class SelDevolucaoNSEntrada : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA) values (1, 1, 2)"
        " matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'FORNECEDOR', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (11, 11, 'OUTRO', 'S', 1)",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'PC', 'Peça')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (2, 1, 'P2')",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, VALORTOTAL, SERIENOTA,"
        " MODELONOTAFISCAL, CHAVENFE) values (3, 1, 10, 503, 150, '1', '55', '35260100000000000000550010000005031000000031')",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, QUANTIDADEITEM, VALORUNITARIO,"
        " FK_UNIDADEMEDIDA) values (301, 3, 1, 1, 10, 10, 5)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, QUANTIDADEITEM, VALORUNITARIO,"
        " FK_UNIDADEMEDIDA) values (302, 3, 2, 2, 5, 10, 5)",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (4, 1, 10, 504)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, QUANTIDADEITEM, VALORUNITARIO,"
        " FK_UNIDADEMEDIDA) values (401, 4, 1, 1, 2, 10, 5)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (9, 1, 9)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (901, 9, 6)",
        "insert into ITENSDEVOLVIDOSNFSAIDA (PK, FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (1, 301, 901, 4)",
        "insert into ITENSDEVOLVIDOSNFSAIDA (PK, FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (2, 401, 901, 2)",
    });
    RecarregaConfiguracaoLoja();
    Selecao.FieldDefs = TCadNotaFiscalSaida::CamposItensNotasEntrada();
    Selecao.CreateDataSet();
  }
  bool Abre(const std::function<void(TSelDevolucaoNSEntrada&)>& Acao) {
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TSelDevolucaoNSEntrada&>(F)); });
    return AbreSelDevolucaoNSEntrada(nullptr, "F", Selecao, 0);
  }
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverDevolucao::Clica(*Combo.Edit());
    Combo.Edit()->SelectAll();
    DriverDevolucao::Digita(Codigo);
    DriverDevolucao::Pressiona(Teclas::VK_TAB);
  }
  // The current line's items: item, quantity, mark and quantity to give back.
  static std::string Itens(TSelDevolucaoNSEntrada& F) {
    std::string Texto;
    TKvClientDataSet& I = F.cdsItensNotaEntrada;
    for (I.First(); !I.Eof(); I.Next())
      Texto += (Texto.empty() ? "" : "; ") + I.FieldByName("CODITEM").AsString() + " " +
               I.FieldByName("QUANTIDADEITEM").AsString() + I.FieldByName("CalcMarcado").AsString() + " " +
               I.FieldByName("CalcQtdeDevolver").AsString();
    return Texto;
  }
  std::vector<std::string> Selecionados() {
    std::vector<std::string> Linhas;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next())
      Linhas.push_back(Selecao.FieldByName("CalcPkNotaEntrada").AsString() + " " +
                       Selecao.FieldByName("CalcPKItensNota").AsString() + " " +
                       Selecao.FieldByName("CalcQuantidade").AsString() + " " +
                       Selecao.FieldByName("CalcPkFornecedor").AsString() + " " +
                       Selecao.FieldByName("CalcChaveNFe").AsString());
    return Linhas;
  }
  // Supplier 10 chosen and invoice 503 included.
  static void IncluiNota503(TSelDevolucaoNSEntrada& F) {
    Digita(*F.DBLCBEntidade, "10");
    DriverDevolucao::Clica(*F.BtnInclueNota);
    Digita(*F.DbLCBNota, "503");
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

// Invoice 503 loads its items marked with what is left (6 of item 1); 504,
// given back in full, is not offered. Item 2 unmarked, the line posted and
// confirmed: one row, item 1's 6, with the line's key.
TEST_F(SelDevolucaoNSEntrada, SaldoDasNotasEGravacao) {
  EXPECT_TRUE(Abre([&](TSelDevolucaoNSEntrada& F) {
    Digita(*F.DBLCBEntidade, "10");
    DriverDevolucao::Clica(*F.BtnInclueNota);
    Digita(*F.DbLCBNota, "504");
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBNota), 0);
    Digita(*F.DbLCBNota, "503");
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBNota), 3);
    EXPECT_EQ(Itens(F), "1 6X 6; 2 5X 5");
    DriverDevolucao::Clica(*F.DBGItens);
    DriverDevolucao::Pressiona(Teclas::VK_HOME);
    DriverDevolucao::Pressiona(Teclas::VK_DOWN);
    DriverDevolucao::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Itens(F), "1 6X 6; 2 5  0");
    DriverDevolucao::Clica(*F.BtnGravaNota);
    DriverDevolucao::Clica(*F.BtnConfirma);
  }));
  EXPECT_EQ(Selecionados(), (std::vector<std::string>{"3 301 6 10 35260100000000000000550010000005031000000031"}));
}

// A line with every item unmarked writes no row; the same invoice on a
// second line is refused.
TEST_F(SelDevolucaoNSEntrada, LinhaDesmarcadaERepetida) {
  EXPECT_TRUE(Abre([&](TSelDevolucaoNSEntrada& F) {
    IncluiNota503(F);
    DriverDevolucao::Clica(*F.DBGItens);
    DriverDevolucao::Pressiona(109);  // the keypad's -
    DriverDevolucao::Clica(*F.BtnGravaNota);
    DriverDevolucao::Clica(*F.BtnInclueNota);
    Digita(*F.DbLCBNota, "503");
    DriverDevolucao::Clica(*F.BtnGravaNota);
    EXPECT_EQ(UltimoTexto(), "Código repetido !!!");
    DriverDevolucao::Clica(*F.BtnCancelaNota);
    EXPECT_EQ(F.cdsNotasDevolvidas.RecordCount(), 1);
    DriverDevolucao::Clica(*F.BtnConfirma);
  }));
  EXPECT_TRUE(Selecionados().empty());
}

// A selection given comes back marked; confirmed without a line posted or
// deleted, it stays as it was and the dialog answers false. Another supplier
// with lines listed: "Não" keeps the supplier and the lines, "Sim" drops them.
TEST_F(SelDevolucaoNSEntrada, SemMudancaETrocaDeFornecedor) {
  ASSERT_TRUE(Abre([&](TSelDevolucaoNSEntrada& F) {
    IncluiNota503(F);
    DriverDevolucao::Clica(*F.BtnGravaNota);
    DriverDevolucao::Clica(*F.BtnConfirma);
  }));
  ASSERT_EQ(Selecionados().size(), 2u);
  EXPECT_FALSE(Abre([&](TSelDevolucaoNSEntrada& F) {
    EXPECT_EQ(ChaveEscolhida(*F.DBLCBEntidade), 10);
    ASSERT_EQ(F.cdsNotasDevolvidas.RecordCount(), 1);
    EXPECT_EQ(Itens(F), "1 6X 6; 2 5X 5");
    Roteiro.Responde("Não");
    Digita(*F.DBLCBEntidade, "11");
    EXPECT_EQ(UltimoTexto(), "Deseja realmente trocar de Fornecedor ?");
    EXPECT_EQ(ChaveEscolhida(*F.DBLCBEntidade), 10);
    EXPECT_EQ(F.cdsNotasDevolvidas.RecordCount(), 1);
    Roteiro.Responde("Sim");
    Digita(*F.DBLCBEntidade, "11");
    EXPECT_EQ(F.cdsNotasDevolvidas.RecordCount(), 0);
    DriverDevolucao::Clica(*F.BtnCancela);
  }));
  EXPECT_EQ(Selecionados().size(), 2u);
  EXPECT_FALSE(Abre([&](TSelDevolucaoNSEntrada& F) { DriverDevolucao::Clica(*F.BtnConfirma); }));
  EXPECT_EQ(Selecionados().size(), 2u);
}

// Enter on a marked item asks its quantity with what is left of it (6 of
// item 1, at two decimals) as the maximum, and takes the answer; an
// unmarked item asks nothing.
TEST_F(SelDevolucaoNSEntrada, QuantidadeAteOSaldo) {
  std::vector<std::string> Pedidos;
  DefineAberturaRotinasValores([&](const std::string& Rotina, TComponent*, std::vector<TValorRotina>& V) {
    Pedidos.push_back(Rotina + " " + std::get<std::string>(V.at(2)) + " " + std::get<std::string>(V.at(3)));
    V.at(3) = std::string("2.5");
    return 1;
  });
  EXPECT_TRUE(Abre([&](TSelDevolucaoNSEntrada& F) {
    IncluiNota503(F);
    DriverDevolucao::Clica(*F.DBGItens);
    DriverDevolucao::Pressiona(Teclas::VK_HOME);
    DriverDevolucao::Pressiona(Teclas::VK_RETURN);
    DriverDevolucao::Pressiona(Teclas::VK_DOWN);
    DriverDevolucao::Pressiona(Teclas::VK_SPACE);
    DriverDevolucao::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Itens(F), "1 6X 2,5; 2 5  0");
    DriverDevolucao::Clica(*F.BtnGravaNota);
    DriverDevolucao::Clica(*F.BtnConfirma);
  }));
  DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
  EXPECT_EQ(Pedidos, (std::vector<std::string>{"AbreAlteraValor 6.00 6.00"}));
  EXPECT_EQ(Selecionados(), (std::vector<std::string>{"3 301 2,5 10 35260100000000000000550010000005031000000031"}));
}

}  // namespace
