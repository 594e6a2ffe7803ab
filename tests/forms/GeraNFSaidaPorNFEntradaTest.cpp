// The invoice from incoming invoices, headless over a test server and driven
// by clicks and keys: the dialog's lines and marks with the remainder left to
// give back, the selection it writes, and the invoice the "Gera Nota" menu
// builds from it, scaled to a typed goods total.
#include "forms/faturamento/GeraNFSaidaPorNFEntrada.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPorEntrada = TDriverSemJanela;

// Supplier 10; operation 40 (suppliers, nature 60); series 30. Incoming
// invoice 3 (number 503, with its key, 3 volumes of CX, 10/9 kg): item 301
// of 10 at 5 (taxable 20 at 2.5) with 6 already given back, item 302 of 5 at
// 10 (taxable 7 at 3); invoice 4 (number 504): item 401 of 2 given back in full.
class GeraNFSaidaPorNFEntrada : public ::testing::Test {
protected:
  // Runs before each test: rows first, then the settings that depend on them, and last the empty
  // selection that is handed to the dialog.
  void SetUp() override {
    // The "update or insert ... matching" statements reuse a settings row that company 1 already
    // has, and create it otherwise. The balances come from the last two rows: 6 of the 10 of item
    // 301 are given back, leaving 4, and 2 of the 2 of item 401, leaving 0. Item 302 has no such
    // row, so all 5 remain. Invoices and items come before the rows that refer to them.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
        " values (10, 10, 'FORNECEDOR', 'S', 1, 1)",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.202', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (40, 40, 'DEVOLUCAO', 'S', 1, 1, 4, 'F', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'PC', 'Peça', 'N')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE,"
        " FK_UNIDADESAIDA) values (1, 'P1', 'PARAFUSO', 'S', 1, 1, 5, 5)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (1, 1, 'P1', 'PARAFUSO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (2, 1, 'P2', 'PORCA', 'S')",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, VALORTOTAL, SERIENOTA,"
        " MODELONOTAFISCAL, CHAVENFE, TOTALVOLUMES, ESPECIEVOLUME, TOTALPESOBRUTO, TOTALPESOLIQUIDO) values (3, 1, 10,"
        " 503, 100, '1', '55', '3526.0100.0000.0000.0000.5500.1000.0005.0310.0000.0031', 3, 'CX', 10, 9)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, DESCRICAOPRODUTO,"
        " QUANTIDADEITEM, VALORUNITARIO, FK_UNIDADEMEDIDA, QUANTIDADETRIBUTAVEL, VALORUNITARIOTRIBUTAVEL)"
        " values (301, 3, 1, 1, 'PARAFUSO', 10, 5, 5, 20, 2.5)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, DESCRICAOPRODUTO,"
        " QUANTIDADEITEM, VALORUNITARIO, FK_UNIDADEMEDIDA, QUANTIDADETRIBUTAVEL, VALORUNITARIOTRIBUTAVEL)"
        " values (302, 3, 2, 2, 'PORCA', 5, 10, 5, 7, 3)",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (4, 1, 10, 504)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, QUANTIDADEITEM, VALORUNITARIO,"
        " FK_UNIDADEMEDIDA) values (401, 4, 1, 1, 2, 10, 5)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (9, 1, 9)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (901, 9, 8)",
        "insert into ITENSDEVOLVIDOSNFSAIDA (PK, FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (1, 301, 901, 6)",
        "insert into ITENSDEVOLVIDOSNFSAIDA (PK, FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (2, 401, 901, 2)",
    });
    // This update needs the CONFIGURACAOLOJA row ensured above, and the reload has to follow it so
    // that the new value is the one in use.
    Sessao.Executa({"update CONFIGURACAOLOJA set NOTASAIDASEMPEDIDO = 'S' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
    // The layout is taken from the invoice form itself, so the dialog finds the same fields here
    // as when that form calls it. It must be set before CreateDataSet, which builds the empty
    // dataset from it.
    Selecao.FieldDefs = TCadNotaFiscalSaida::CamposItensNotasEntrada();
    Selecao.CreateDataSet();
  }
  // RotinasNotaSaida gives access to an object that outlives the test, so it is put back to its
  // default value to keep one test from affecting the next.
  void TearDown() override { RotinasNotaSaida() = {}; }
  // Selecting all first makes the typed code replace whatever the box already shows instead of
  // being added to it. The Tab leaves the box, as a user would to have the code looked up.
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverPorEntrada::Clica(*Combo.Edit());
    Combo.Edit()->SelectAll();
    DriverPorEntrada::Digita(Codigo);
    DriverPorEntrada::Pressiona(Teclas::VK_TAB);
  }
  // Operation 40, issuer and recipient 10, and invoice 503 on a new line.
  static void IncluiNota503(TGeraNFSaidaPorNFEntrada& F) {
    // The operation, issuer and recipient are filled before the line is added. The line is left
    // unposted: callers may still change its marks, and post it themselves with BtnGravaNota.
    Digita(*F.DbLCBOpNotaFiscal, "40");
    Digita(*F.DBLCBEmitenteNFEntrada, "10");
    Digita(*F.DBLCBEntidade, "10");
    DriverPorEntrada::Clica(*F.BtnInclueNota);
    Digita(*F.DbLCBNota, "503");
  }
  // The current line's items: item, mark and quantity to give back.
  static std::string Itens(TGeraNFSaidaPorNFEntrada& F) {
    // An item reads as its number, its mark and its quantity: "1X4" is item 1 marked with 4 to
    // give back, and "1 0" is the same item unmarked, where the mark is a blank. An empty list
    // gives "". The loop leaves the dataset past its last record, so a test that goes on to use
    // the grid must place the cursor again.
    std::string Texto;
    TKvClientDataSet& I = F.cdsItensNotaEntrada;
    for (I.First(); !I.Eof(); I.Next())
      Texto += (Texto.empty() ? "" : "; ") + I.FieldByName("CODITEM").AsString() +
               I.FieldByName("CalcMarcado").AsString() + I.FieldByName("CalcQtdeDevolver").AsString();
    return Texto;
  }
  // The label is found by the control it gives focus to, not by its name. Without such a label the
  // result is "", which makes the comparison fail instead of crashing.
  static std::string Rotulo(TGeraNFSaidaPorNFEntrada& F) {
    for (TComponent* C : F.Components())
      if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == F.DBLCBEntidade) return L->Caption();
    return "";
  }
  // The action is registered before the dialog is opened, since the opening call returns only once
  // the dialog has closed. Acao therefore has to end by clicking BtnConfirma or BtnCancela. Total
  // and Selecao are passed for the dialog to change, and the result tells whether it did.
  bool Abre(TDecimal& Total, const std::function<void(TGeraNFSaidaPorNFEntrada&)>& Acao) {
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TGeraNFSaidaPorNFEntrada&>(F)); });
    return AbreGeraNFSaidaPorNFEntrada(nullptr, Total, Selecao, 0);
  }
  // The check for an empty list is needed because back() on an empty vector is undefined.
  std::string UltimoTexto() const {
    const std::vector<std::string> T = Roteiro.Textos();
    return T.empty() ? "" : T.back();
  }

  // Members are destroyed in reverse order, so Selecao, the script and the driver go before the
  // session they were used with.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TKvClientDataSet Selecao;
};

// Marking proposes what is left (4 of item 1); an item given back in full
// loads unmarked with 0 and is hidden while "Somente com saldo disponível
// para retorno" is checked; the same invoice on a second line is refused.
TEST_F(GeraNFSaidaPorNFEntrada, SaldosMarcasELinhaRepetida) {
  // Starting from -1 makes the zero expected at the end a value the dialog must have written, not
  // one left over.
  TDecimal Total(-1, 0);
  EXPECT_TRUE(Abre(Total, [&](TGeraNFSaidaPorNFEntrada& F) {
    IncluiNota503(F);
    EXPECT_EQ(Rotulo(F), "Fornecedor - Destinatário");
    EXPECT_EQ(Itens(F), "1X4; 2X5");
    // Itens has moved the cursor to the end, so the click gives the grid focus and Home returns to
    // item 1 before Space toggles its mark. Unmarking also sets the quantity to 0, and marking all
    // brings back the balance, 10 - 6 = 4.
    DriverPorEntrada::Clica(*F.DBGItens);
    DriverPorEntrada::Pressiona(Teclas::VK_HOME);
    DriverPorEntrada::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Itens(F), "1 0; 2X5");
    DriverPorEntrada::Clica(*F.BtnMarcaTodosItens);
    EXPECT_EQ(Itens(F), "1X4; 2X5");
    DriverPorEntrada::Clica(*F.BtnGravaNota);
    DriverPorEntrada::Clica(*F.BtnInclueNota);
    Digita(*F.DbLCBNota, "503");
    // The first line for 503 is already posted, so this second one is refused with the message. It
    // stays open for editing and has to be cancelled before another line can be added.
    DriverPorEntrada::Clica(*F.BtnGravaNota);
    EXPECT_EQ(UltimoTexto(), "Código repetido !!!");
    DriverPorEntrada::Clica(*F.BtnCancelaNota);
    DriverPorEntrada::Clica(*F.BtnInclueNota);
    Digita(*F.DbLCBNota, "504");
    // The only item of 504 has 2 - 2 = 0 left, so the box, checked at first, hides it. Clearing
    // the box shows it, unmarked.
    EXPECT_EQ(Itens(F), "");
    DriverPorEntrada::Clica(*F.CBSomenteSaldoDisponivel);
    EXPECT_EQ(Itens(F), "1 0");
    DriverPorEntrada::Clica(*F.BtnGravaNota);
    // A line counts even when none of its items is marked, so there are two lines here. The
    // selection written below also has two rows, but both come from invoice 503: items 301 and
    // 302.
    EXPECT_EQ(F.cdsNotasDevolvidas.RecordCount(), 2);
    DriverPorEntrada::Clica(*F.BtnConfirma);
  }));
  EXPECT_EQ(Total, TDecimal());
  EXPECT_EQ(Selecao.RecordCount(), 2);
}

// The rows written: the line's data, the keys chosen, and the taxable
// quantity and value of a part given back (4 of 10, taxable 20: 8 at 2.5);
// the whole item keeps its own. Unchecked boxes leave out the key, and the
// volumes and weights.
TEST_F(GeraNFSaidaPorNFEntrada, SelecaoGravada) {
  // In the second case Volumes is just the three separators between four empty fields.
  const struct {
    bool Marcadas;
    std::string Chave, Volumes;
  } Casos[] = {{true, "3526.0100.0000.0000.0000.5500.1000.0005.0310.0000.0031", "3 CX 10 9"}, {false, "", "   "}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Marcadas);
    // Both cases share one Selecao. Rows left by the first would be loaded as lines when the
    // dialog opens for the second, so they are removed.
    Selecao.ApagaTodos();
    TDecimal Total;
    ASSERT_TRUE(Abre(Total, [&](TGeraNFSaidaPorNFEntrada& F) {
      IncluiNota503(F);
      DriverPorEntrada::Clica(*F.BtnGravaNota);
      // Both boxes start checked, so one click clears them. This is done after the line is posted,
      // so the expected rows also show that the boxes count at confirmation and not when the line
      // is saved.
      if (!C.Marcadas) {
        DriverPorEntrada::Clica(*F.CBAtribuiDocReferenciados);
        DriverPorEntrada::Clica(*F.CBCopiaPesoVolumes);
      }
      DriverPorEntrada::Clica(*F.BtnConfirma);
    }));
    std::vector<std::string> Linhas;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
      const auto S = [this](const char* Campo) { return Selecao.FieldByName(Campo).AsString(); };
      // Fields are compared as text, so the 2.5 inserted in the table appears as "2,5". Item 302
      // is given back whole and keeps its taxable 7 at 3, which is not worked out from its 5 at
      // 10.
      Linhas.push_back(S("CalcPkNotaEntrada") + " " + S("CalcPkItensNota") + " " + S("CalcFK_OpNotaFiscal") + " " +
                       S("CalcPkFornecedor") + " " + S("CalcCodigoNota") + " " + S("CalcQuantidade") + " " +
                       S("CalcQuantidadeTributavel") + " " + S("CalcValorUnitarioTributavel") + " | " +
                       S("CalcChaveNFe") + " | " + S("CalcTotalVolumes") + " " + S("CalcEspecieVolume") + " " +
                       S("CalcPesoBruto") + " " + S("CalcPesoLiquido"));
    }
    EXPECT_EQ(Linhas, (std::vector<std::string>{"3 301 40 10 503 4 8 2,5 | " + C.Chave + " | " + C.Volumes,
                                                "3 302 40 10 503 5 7 3 | " + C.Chave + " | " + C.Volumes}));
  }
}

// A selection given comes back as lines with its items marked, the
// operation and the recipient preset.
TEST_F(GeraNFSaidaPorNFEntrada, SelecaoRecarregada) {
  // The first opening unmarks item 1, so only item 302 goes into the selection. That makes the
  // reload meaningful, since a new line would have both items marked.
  TDecimal Total;
  ASSERT_TRUE(Abre(Total, [&](TGeraNFSaidaPorNFEntrada& F) {
    IncluiNota503(F);
    DriverPorEntrada::Clica(*F.DBGItens);
    DriverPorEntrada::Pressiona(Teclas::VK_HOME);
    DriverPorEntrada::Pressiona(Teclas::VK_SPACE);
    DriverPorEntrada::Clica(*F.BtnGravaNota);
    DriverPorEntrada::Clica(*F.BtnConfirma);
  }));
  ASSERT_EQ(Selecao.RecordCount(), 1);
  // Nothing is typed this time: operation, recipient and line must all come from the single
  // selected row. Item 1 returns unmarked with 0, not with the 4 that a new line proposes, while
  // item 2 keeps its 5. Closing with BtnCancela makes the result false.
  EXPECT_FALSE(Abre(Total, [&](TGeraNFSaidaPorNFEntrada& F) {
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBOpNotaFiscal), 40);
    EXPECT_EQ(ChaveEscolhida(*F.DBLCBEntidade), 10);
    EXPECT_EQ(F.cdsNotasDevolvidas.RecordCount(), 1);
    EXPECT_EQ(Itens(F), "1 0; 2X5");
    DriverPorEntrada::Clica(*F.BtnCancela);
  }));
}

// Confirmed without a line posted or deleted, or cancelled: false, the
// selection and the total untouched.
TEST_F(GeraNFSaidaPorNFEntrada, SemMudancaNaoGrava) {
  // The 7 is a value the dialog would not produce here, so finding it again after both openings
  // shows that Total was not written.
  TDecimal Total(7, 0);
  // Filling in the three boxes at the top is not a change by itself, so even a confirmation gives
  // false.
  EXPECT_FALSE(Abre(Total, [&](TGeraNFSaidaPorNFEntrada& F) {
    Digita(*F.DbLCBOpNotaFiscal, "40");
    Digita(*F.DBLCBEmitenteNFEntrada, "10");
    Digita(*F.DBLCBEntidade, "10");
    DriverPorEntrada::Clica(*F.BtnConfirma);
  }));
  // Here a line is posted, but only within the dialog; cancelling keeps it out of Selecao.
  EXPECT_FALSE(Abre(Total, [&](TGeraNFSaidaPorNFEntrada& F) {
    IncluiNota503(F);
    DriverPorEntrada::Clica(*F.BtnGravaNota);
    DriverPorEntrada::Clica(*F.BtnCancela);
  }));
  EXPECT_EQ(Total, TDecimal(7, 0));
  EXPECT_TRUE(Selecao.IsEmpty());
}

// From the menu: a new invoice with the operation and supplier chosen, one
// item per marked incoming item tied to it, the incoming invoice referenced
// with its volumes; a goods total typed with "Mantem valor original da
// entrada" unchecked scales every unit value (70 to 87.50: × 1.25).
TEST_F(GeraNFSaidaPorNFEntrada, NotaPeloMenu) {
  // With no total typed the goods come to 4 × 5 + 5 × 10 = 70. With 87,50 the quantities stay and
  // the unit values grow to 6,25 and 12,5, so that 4 × 6.25 + 5 × 12.5 = 87.5.
  const struct {
    const char* Total;
    std::vector<std::string> Itens;
    double Mercadorias;
  } Casos[] = {{"", {"1 4 5 | 301x4", "2 5 10 | 302x5"}, 70},
               {"87,50", {"1 4 6,25 | 301x4", "2 5 12,5 | 302x5"}, 87.5}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Total);
    // The checks sit inside a handler that runs only if the form opens. Without this flag the test
    // would pass when it never does.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
      // This second handler is registered from within the first, before the menu is used, because
      // the dialog it drives opens on top of the invoice form.
      Janelas.QuandoAbrir([&](TCustomForm& D) {
        auto& G = dynamic_cast<TGeraNFSaidaPorNFEntrada&>(D);
        IncluiNota503(G);
        DriverPorEntrada::Clica(*G.BtnGravaNota);
        // The first character of "" is the terminator, so the first case skips this block. The box
        // is cleared before the total is typed, and the Tab leaves the field so that the typed
        // value is taken before confirming.
        if (*C.Total) {
          DriverPorEntrada::Clica(*G.CBMantemValorOriginal);
          auto* Valor = dynamic_cast<TWinControl*>(G.ControleDoCampo("ValorTotal"));
          DriverPorEntrada::Clica(*Valor);
          DriverPorEntrada::Digita(C.Total);
          DriverPorEntrada::Pressiona(Teclas::VK_TAB);
        }
        DriverPorEntrada::Clica(*G.BtnConfirma);
      });
      DriverPorEntrada::Clica(*DriverPorEntrada::Procura<TControl>(T, "BtnGeraNota"));
      // The handler above fills in and confirms the dialog during this call, so the checks that
      // follow already read the invoice built from it.
      ASSERT_TRUE(DriverPorEntrada::EscolheMenu(T, "imNotaEntrada"));
      ASSERT_EQ(T.Barra().Modo(), 1);
      TKvClientDataSet& N = T.DataSet();
      EXPECT_EQ(N.FieldByName("FK_OPNOTAFISCAL").AsInteger(), 40);
      EXPECT_EQ(N.FieldByName("FK_ENTIDADES").AsInteger(), 10);
      std::vector<std::string> Itens;
      TKvClientDataSet& I = T.cdsItensNotaFiscalSaida;
      for (I.First(); !I.Eof(); I.Next()) {
        std::string L = I.FieldByName("FK_GRADEPRODUTOS").AsString() + " " +
                        I.FieldByName("QUANTIDADEITEM").AsString() + " " + I.FieldByName("VALORUNITARIO").AsString() +
                        " |";
        // The returned items are a detail of the current invoice item, so they have to be read
        // inside the outer loop. In "1 4 5 | 301x4", product 1 has 4 at 5, tied to 4 of incoming
        // item 301.
        TKvClientDataSet& D = T.cdsItensDevolvidos;
        for (D.First(); !D.Eof(); D.Next())
          L += " " + D.FieldByName("FK_ITENSNOTAENTRADA").AsString() + "x" + D.FieldByName("QUANTIDADE").AsString();
        Itens.push_back(L);
      }
      EXPECT_EQ(Itens, C.Itens);
      EXPECT_DOUBLE_EQ(static_cast<double>(N.FieldByName("TOTALMERCADORIAS").AsFloat()), C.Mercadorias);
      EXPECT_EQ(N.FieldByName("TOTALVOLUMES").AsInteger(), 3);
      EXPECT_EQ(N.FieldByName("ESPECIECOMPLEMENTO").AsString(), "CX");
      // Two items come from the same incoming invoice, yet it is referenced only once.
      EXPECT_EQ(T.cdsNFsRefManual().RecordCount(), 1);
      // The answer is queued before the click because cancelling asks for confirmation. Dropping
      // the invoice also lets the second case find the same balance of 4 for item 1.
      Roteiro.Responde("Sim");
      DriverPorEntrada::Clica(*T.Barra().BotaoCancela());
      F.Close();
    });
    // Returns after the handler closes the form, so Abriu can be checked right after it.
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    ASSERT_TRUE(Abriu);
  }
}

}  // namespace
