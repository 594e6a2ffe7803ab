// The outgoing invoice's item taxes on a real database: the silent
// recalculation of a saved item read back, the "Tributação" button's guards
// and its dialog confirmed by keys, the earlier ST and the raw-material exit.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Company 1 in SP; customer 10, a contributor; operation 20, a sale that
// bills; series 30 with its form layout; grid product 50. The invoice 100
// holds item 101: goods 1.000,00, freight 50,00, insurance 20,00, other
// expenses 30,00, discount 40,00, CST 00 at 18 %, IPI CST 51 typed 100,00,
// PIS and COFINS by percentage.
class NotaSaidaTributacao : public ::testing::Test {
protected:
  // Rows go in with parents first: entity 10 before its customer row, the form layout before
  // series 30, product 50 before its grid row. The "update or insert ... matching" statements
  // leave one settings row for company 1 whether or not the database already had it.
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update EMPRESAS set SIMPLESNACIONAL = 'N' where PK = 1",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, INSCRICAOESTADUAL)"
        " values (10, 10, 'CLIENTE', 'S', 1, 'S', '110042490114')",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, GERAFINANCEIRO, CALCULAICMS, CALCULAIPI, CALCULAPIS, CALCULACOFINS,"
        " RECALCULOAUTOMATICOIMPOSTOS) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S', 'S', 'S', 'S', 'S', 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (50, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (50, 50, 'P1')",
    });
    // Needs operation 20 and the CONFIGURACAOLOJA row from the block above: Configura only
    // updates, so without that row it would change nothing and raise no error.
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20, NOTASAIDASEMPEDIDO = 'S'");
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // The hooks are reached through a free function and outlive the fixture, so they are emptied
  // here to keep a routine set by one test from running in the next.
  void TearDown() override { RotinasNotaSaida() = {}; }
  // The reload follows the update because the settings are held in memory; a change made by SQL
  // alone would not be picked up from there.
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // ColunasItem and ValoresItem are pasted into the item's insert, so each must start with a comma
  // and both must name the same number of columns and values. The keys 100 and 101 are fixed: a
  // test that calls this twice has to delete the earlier rows first. An address is stored with the
  // invoice, so no test here types one before saving.
  void NotaComItem(int TipoCalculo, const std::string& ColunasItem = "", const std::string& ValoresItem = "") {
    Sessao.Executa(
        {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
         " DATAEMISSAO, STATUSNOTA, FK_TIPOCALCULOICMS, FRETESEGURODESPACESSBASEIPI) values (100, 1, 30, 20, 100,"
         " 10, '2024-03-11', 'N', " + std::to_string(TipoCalculo) + ", 'N')",
         "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, CEP, ENDERECO, NUMERO, BAIRRO, CIDADE, UF)"
         " values (100, 2, '80010-000', 'RUA XV', '100', 'CENTRO', 'CURITIBA', 'PR')",
         "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
         " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FRETEPROPORCIONAL, SEGUROPROPORCIONAL,"
         " DESPACESSORIAPROPORCIONAL, DESCONTOPROPORCIONAL, FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS,"
         " FK_SITUACAOTRIBUTARIAIPI, VALORIPI, FK_ORIGEMMERCADORIA, FK_ENQUADRAMENTOIPI, FK_TIPOCALCULOPISCOFINS,"
         " FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS, ALIQUOTAPIS, ALIQUOTACOFINS" + ColunasItem +
         ") values (101, 100, 1, 50, 'P1', 1, 1000, 1000, 50, 20, 30, 40, 1, 18, 2, 100, 1, 999, 1, 1, 1, 1.65, 7.6" +
         ValoresItem + ")"});
  }
  // The action is registered before the form is opened and runs while it is showing. Abriu catches
  // a form that never appears, when the expectations inside Acao would be skipped without a
  // failure. A failed ASSERT inside Acao leaves only that lambda, so the form is still closed.
  void NaTela(const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 100, 0, "");
    EXPECT_TRUE(Abriu);
  }
  // ASSERT needs a void function and returns only from this one: after a missing button the test
  // is marked as failed, but the caller goes on to its next line.
  static void Clica(TWinControl& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    Driver::Clica(*B);
  }
  // The invoice in edit with its item in edit.
  static void EditaItem(TCadNotaFiscalSaida& Tela) {
    // The invoice must enter edit, mode 2, before its item does. First lands on item 101, the one
    // row NotaComItem inserts.
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    Tela.cdsItensNotaFiscalSaida.First();
    Tela.cdsItensNotaFiscalSaida.Edit();
  }
  // Expects the item still in edit, as EditaItem leaves it. The item is posted before the button
  // saves the invoice, and mode 0 shows that the save went through; otherwise the failure prints
  // how many messages were shown.
  void Grava(TCadNotaFiscalSaida& Tela) {
    Tela.cdsItensNotaFiscalSaida.Post();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0) << Roteiro.Textos().size();
  }
  // Reads the stored column, not the form's dataset, so it sees only what was saved. Amounts come
  // back as text with the column's decimals, hence expectations such as "1060.00".
  std::string Coluna(const std::string& Coluna) {
    return Sessao.Valor("select " + Coluna + " from ITENSNOTAFISCALSAIDA where PK = 101");
  }

  // Members are destroyed in reverse order, so the session outlives the window driver and the
  // interaction script.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(NotaSaidaTributacao, RecalculoDoItemGravadoELido) {
  // Kinds 1 and 2 add the extras: 1000 + 50 + 20 + 30 - 40 = 1060, at 18 % 190.80. Kinds 4 and 5
  // leave them out: 1000 - 40 = 960, giving 172.80. Kind 8 puts the tax inside its own base: 1060
  // / 0.82 = 1292.68, giving 232.68. A reduction of 10 % takes 1060 to 954, giving 171.72.
  const struct {
    const char* Caso;
    int Tipo, Reducao;
    const char *Base, *Icms;
  } Casos[] = {
      // The discount leaves every kind's base; the IPI none, sold to a contributor.
      {"tipo 1", 1, 0, "1060.00", "190.80"}, {"tipo 2", 2, 0, "1060.00", "190.80"},
      {"tipo 4", 4, 0, "960.00", "172.80"},  {"tipo 5", 5, 0, "960.00", "172.80"},
      {"tipo 8", 8, 0, "1292.68", "232.68"}, {"tipo 1 com redução", 1, 10, "954.00", "171.72"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    NotaComItem(C.Tipo, ", REDUCAOICMS", ", " + std::to_string(C.Reducao));
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      EditaItem(Tela);
      Tela.RecalculaImpostosItem();
      Grava(Tela);
    });
    EXPECT_EQ(Coluna("BASEICMS"), C.Base);
    EXPECT_EQ(Coluna("VALORICMS"), C.Icms);
    // The typed IPI survives the recalculation in every case.
    EXPECT_EQ(Coluna("VALORIPI"), "100.00");
    // The next case inserts the same keys again, so the item and address go first and then the
    // invoice they point to.
    Sessao.Executa({"delete from ITENSNOTAFISCALSAIDA", "delete from ENDERECOSNFSAIDA", "delete from NOTAFISCALSAIDA"});
  }
}

// Unlike RecalculaImpostosItem, which is called with the item in edit,
// RecalculaImpostosItemGravando is called here on a posted item and must leave it in browse. That
// is why the button is clicked directly and not through Grava, which would post again.
TEST_F(NotaSaidaTributacao, GravandoRefazOTotalEOsImpostos) {
  NotaComItem(4, ", QUANTIDADEESTOQUE", ", 0");
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    Tela.cdsItensNotaFiscalSaida.First();
    Tela.cdsItensNotaFiscalSaida.Edit();
    Tela.cdsItensNotaFiscalSaida.FieldByName("QUANTIDADEITEM").SetAsFloat(3);
    Tela.cdsItensNotaFiscalSaida.FieldByName("VALORUNITARIO").SetAsFloat(18.41);
    Tela.cdsItensNotaFiscalSaida.Post();
    Tela.RecalculaImpostosItemGravando();
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.State(), TDataSetState::dsBrowse);
    Clica(Tela, "BtnGrava");
  });
  // Kind 4 less the item's discount of 40,00: 15,23 at 18 %.
  EXPECT_EQ(Coluna("VALORTOTAL"), "55.23");
  // 3 x 18.41 = 55.23, less 40.00 leaves 15.23; 18 % of it is 2.7414, stored as 2.74.
  EXPECT_EQ(Coluna("BASEICMS"), "15.23");
  EXPECT_EQ(Coluna("VALORICMS"), "2.74");
}

TEST_F(NotaSaidaTributacao, BotaoTributacaoSoComItemETelaMostrada) {
  const struct {
    const char* Caso;
    bool Liberado, ComItem;
    bool Abre;
  } Casos[] = {
      {"antes de mostrar a tela", false, true, false},
      {"sem item com produto", true, false, false},
      {"item com produto", true, true, true},
  };
  // Janelas is shared by the three cases and its list is not cleared here. The case that opens the
  // dialog comes last, so the expected counts of 0, 0 and 1 hold.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    NotaComItem(1);
    if (!C.ComItem) Sessao.Executa({"delete from ITENSNOTAFISCALSAIDA"});
    bool Consulta = false;
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      // Set by hand to stand for a form not yet shown, since the action itself always runs with
      // the form open.
      Tela.CalculoTributosLiberado = C.Liberado;
      if (C.Abre)
        Janelas.QuandoAbrir([&](TCustomForm& F) {
          auto& T = dynamic_cast<TTributacaoNFSaida&>(F);
          // The invoice was never put in edit, so the dialog must hide its confirm button; it is
          // then left by cancel.
          Consulta = !T.BtnConfirma->Visible();
          Driver::Clica(*T.BtnCancela);
        });
      Clica(Tela, "BtnTributacao");
    });
    const auto& M = Janelas.Mostrados();
    EXPECT_EQ(std::count_if(M.begin(), M.end(), [](const auto& F) { return F.Classe == "TTributacaoNFSaida"; }),
              C.Abre ? 1 : 0);
    EXPECT_EQ(Consulta, C.Abre);  // the invoice shown, not edited
    Sessao.Executa({"delete from ITENSNOTAFISCALSAIDA", "delete from ENDERECOSNFSAIDA", "delete from NOTAFISCALSAIDA"});
  }
}

TEST_F(NotaSaidaTributacao, DialogoConfirmadoGravaOItem) {
  NotaComItem(1);
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    EditaItem(Tela);
    // Registered from inside the invoice's own callback, so it answers the next form to open, the
    // dialog. It must be in place before the button is clicked.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TTributacaoNFSaida&>(F);
      auto& Aliquota = dynamic_cast<TKvEditNum&>(T.Controle(TControleTributacao::ENAliquotaICMS));
      Driver::Clica(Aliquota);
      // Selecting all makes the typed 12 replace the 18 already there, and Tab leaves the field
      // before the confirmation.
      Aliquota.SelectAll();
      Driver::Digita("12");
      Driver::Pressiona(Teclas::VK_TAB);
      Driver::Clica(*T.BtnConfirma);
    });
    Clica(Tela, "BtnTributacao");
    Grava(Tela);
  });
  EXPECT_EQ(Coluna("ALIQUOTAICMS"), "12.00");
  EXPECT_EQ(Coluna("BASEICMS"), "1060.00");
  // 12 % of the unchanged base of 1060.00.
  EXPECT_EQ(Coluna("VALORICMS"), "127.20");
  EXPECT_EQ(Coluna("VALORIPI"), "100.00");
  EXPECT_EQ(Coluna("FK_SITUACAOTRIBUTARIASIMPLES"), "400");
}

TEST_F(NotaSaidaTributacao, STAnteriorEMateriaPrima) {
  // The product lookup shows the item's product, whose company data carry the earlier ST per unit.
  Sessao.Executa({"insert into DADOSPRODUTOEMPRESA (PK, FK_EMPRESAS, FK_PRODUTOS, BASEICMSSTANTERIOR,"
                  " VALORICMSSTANTERIOR, VALORICMSSUBSTITUTO) values (1, 1, 50, 10, 1.8, 2)"});
  // The product's values per unit are multiplied by the stock quantity of 3, not the item quantity
  // of 1: 3 x 10 = 30.00, 3 x 1.8 = 5.40, 3 x 2 = 6.00.
  const struct {
    const char* Caso;
    int Cst;
    const char *Base, *Valor, *Substituto;
  } Casos[] = {{"CST 60: o produto vezes a quantidade em estoque", 9, "30.00", "5.40", "6.00"},
               {"CST 00", 1, "0.00", "0.00", "0.00"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The 99s are leftovers to be overwritten: CST 60 must replace them with the product's values
    // and CST 00 must clear them to zero.
    NotaComItem(4, ", QUANTIDADEESTOQUE, BASEICMSSTANTERIOR, VALORICMSSTANTERIOR, VALORICMSSUBSTITUTO",
                ", 3, 99, 99, 99");
    // Runs after the insert, which writes situation 1 for every item. No where clause is needed
    // with a single item in the table.
    Sessao.Executa({"update ITENSNOTAFISCALSAIDA set FK_SITUACAOTRIBUTARIAICMS = " + std::to_string(C.Cst)});
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      EditaItem(Tela);
      Tela.CarregaSTAnteriorItem();
      Grava(Tela);
    });
    EXPECT_EQ(Coluna("BASEICMSSTANTERIOR"), C.Base);
    EXPECT_EQ(Coluna("VALORICMSSTANTERIOR"), C.Valor);
    EXPECT_EQ(Coluna("VALORICMSSUBSTITUTO"), C.Substituto);
    Sessao.Executa({"delete from ITENSNOTAFISCALSAIDA", "delete from ENDERECOSNFSAIDA", "delete from NOTAFISCALSAIDA"});
  }
  NotaComItem(4);
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    EditaItem(Tela);
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    I.FieldByName("VALORMATPRIMABENEF").SetAsFloat(250);
    // Setting the field from code does not leave the edit control, so its exit handler is called
    // directly. 250 of the item's 1000 is 25 %.
    Tela.DBENValorMPBenefExit(0);
    EXPECT_DOUBLE_EQ(I.FieldByName("CalcPercMatPrimaBenef").AsFloat(), 25);
    Grava(Tela);
  });
}

}  // namespace
