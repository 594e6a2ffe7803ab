// The incoming invoice's payable title on the form, typed by keys and
// clicks on a real database: made with the supplier's condition when the
// total changes, its document from the invoice number, its installments kept
// by a change that keeps the value, rescaled by a new total and rebuilt by
// another condition, the ST in the first installment, a discount bringing
// the title to 0 refused, and an operation without a title taking it away.
#include "forms/compras/CadNotaFiscalEntrada.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverTituloEntrada = TDriverSemJanela;

// Invoice 100 (number 1234) of supplier 10, whose condition 1 makes three
// installments; condition 2 makes two with the ST in the first. Operation
// 20 makes a title, 21 does not. One item of 300.00 making a title, with
// ST 30.00 and FCP-ST 2.00 in the invoice's total of 332.00. Titles
// numbered with 6 digits; the title's discount typed.
class NotaEntradaTitulo : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO, USAVALORDESCONTOTITULO)"
        " values (1, 6, 'S') matching (FK_EMPRESA)",
        "update EMPRESAS set TIPOEMPRESA = 'C', SIMPLESNACIONAL = 'N' where PK = 1",
        "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSPAGAR,"
        " ICMSST1APARCELA) values (1, 1, 1, 'TRES VEZES', 3, 'S', 'N')",
        "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSPAGAR,"
        " ICMSST1APARCELA) values (2, 1, 2, 'DUAS VEZES ST', 2, 'S', 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, SIMPLESNACIONAL,"
        " FK_CONDICAOPAGAMENTO) values (10, 10, 'ACO FORTE', 'S', 1, 1, 'N', 1)",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
        " values (1, 1, '1102', 'COMPRA', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR) values (20, 20, 'COMPRA', 'E', 1, 1, 'S', 'F')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR) values (21, 21, 'REMESSA', 'E', 1, 1, 'N', 'F')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO)"
        " values (1, 1, 'P1', 'PARAFUSO', 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (1, 1, 'P1', 'PARAFUSO', 'S')",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, DATAEMISSAO,"
        " DATALANCAMENTO, STATUSNOTA, FK_TIPOFRETE, FK_FINALIDADEEMISSAONF, FK_TIPOCALCULOICMS,"
        " FRETESEGURODESPACESSBASEIPI, SUBSTTRIBPORTOTAIS, VALORMERCADORIAS, VALORICMSSUBTRIBUT, VALORFCPST, VALORTOTAL)"
        " values (100, 1, 10, 20, 1234, '1', '2026-03-10', '2026-03-11', 'N', 1, 1, 2, 'N', 'N', 300, 30, 2, 332)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO,"
        " DESCRICAOPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL,"
        " FK_NATUREZAFISCAL, BASEICMSSUBSTTRIB, VALORICMSSUBSTTRIB, BASEFCPST, VALORFCPST)"
        " values (201, 100, 1, 1, 'P1', 'PARAFUSO', 1, 3, 100, 100, 300, 1, 300, 30, 300, 2)",
    });
    RecarregaConfiguracaoLoja();
  }
  void NaNota(const std::function<void(TCadNotaFiscalEntrada&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalEntrada&>(F));
      F.Close();
    });
    AbreCadNotaFiscalEntrada(nullptr, 100);
    EXPECT_TRUE(Abriu);
  }
  static void Clique(TTelaGenerica& Tela, const std::string& Nome) {
    auto* C = DriverTituloEntrada::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverTituloEntrada::Clica(*C);
  }
  // The control clicked on its page, typed over and left by Tab.
  std::vector<std::string> Digita(TWinControl* C, const std::string& Texto) {
    EXPECT_NE(C, nullptr);
    if (!C) return {};
    for (TWinControl* P = C->Parent(); P; P = P->Parent())
      if (auto* Pagina = dynamic_cast<TTabSheet*>(P)) Pagina->PageControl()->SetActivePage(Pagina);
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    DriverTituloEntrada::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverTituloEntrada::Digita(Texto);
    DriverTituloEntrada::Pressiona(Teclas::VK_TAB);
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  std::vector<std::string> DigitaNaNota(TCadNotaFiscalEntrada& Tela, const char* Campo, const std::string& Texto) {
    return Digita(Tela.ControleDoCampo(Campo), Texto);
  }
  std::vector<std::string> DigitaNoTitulo(TCadNotaFiscalEntrada& Tela, const char* Nome, const std::string& Texto) {
    return Digita(DriverTituloEntrada::Procura<TWinControl>(Tela, Nome), Texto);
  }
  static std::vector<std::string> Parcelas(TCadNotaFiscalEntrada& Tela, const char* Campo = "VALORPARCELA") {
    std::vector<std::string> V;
    TKvClientDataSet& P = Tela.cdsParcelasPagar;
    if (!P.Active()) return V;
    for (P.First(); !P.Eof(); P.Next()) V.push_back(P.FieldByName(Campo).AsString());
    return V;
  }
  static std::string Titulo(TCadNotaFiscalEntrada& Tela, const char* Campo) {
    return Tela.cdsTitulosPagar.FieldByName(Campo).AsString();
  }
  using TTextos = std::vector<std::string>;

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Other expenses of 9.00 take the total to 341.00: the title of the
// supplier's condition, 341.00 in three, 113.67, 113.67 and the rest 113.66,
// its document the number padded to 6 digits. A freight type changed keeps
// the value and the installments; expenses of 28.00 rescale them to 360.00;
// condition 2 rebuilds two with the ST and FCP-ST (32.00) in the first:
// (360 - 32) / 2 = 164.00, 196.00 and 164.00. Saved, read back.
TEST_F(NotaEntradaTitulo, TituloDaCondicaoMantidoReescalonadoERefeito) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    EXPECT_EQ(DigitaNaNota(Tela, "VALORDESPACESSORIA", "9"), TTextos{});
    ASSERT_FALSE(Tela.cdsTitulosPagar.IsEmpty());
    EXPECT_EQ(Titulo(Tela, "FK_CONDICAOPAGAMENTO"), "1");
    EXPECT_EQ(Titulo(Tela, "DOCUMENTO"), "001234");
    EXPECT_EQ(Titulo(Tela, "DESCRICAOHISTORICO"), "TITULO A PAGAR 1234");
    EXPECT_EQ(Titulo(Tela, "VALORTOTAL"), "341");
    EXPECT_EQ(Parcelas(Tela), (TTextos{"113,67", "113,67", "113,66"}));
    EXPECT_EQ(Parcelas(Tela, "DOCUMENTOPARCELA"), (TTextos{"001234-1/3", "001234-2/3", "001234-3/3"}));
    const TTextos Chaves = Parcelas(Tela, "PK");

    DigitaNaNota(Tela, "FK_TIPOFRETE", "2");
    EXPECT_EQ(Parcelas(Tela, "PK"), Chaves);
    EXPECT_EQ(Parcelas(Tela), (TTextos{"113,67", "113,67", "113,66"}));

    DigitaNaNota(Tela, "VALORDESPACESSORIA", "28");
    EXPECT_EQ(Titulo(Tela, "VALORTOTAL"), "360");
    EXPECT_EQ(Parcelas(Tela, "PK"), Chaves);
    EXPECT_EQ(Parcelas(Tela), (TTextos{"120", "120", "120"}));

    DigitaNoTitulo(Tela, "DbLCBCondicaoPagamento", "2");
    EXPECT_EQ(Parcelas(Tela), (TTextos{"196", "164"}));
    EXPECT_EQ(Titulo(Tela, "QUANTIDADEPARCELAS"), "2");
    Clique(Tela, "BtnGrava");
  });
  EXPECT_EQ(Sessao.Valor("select T.VALORTOTAL || ' ' || T.DOCUMENTO || ' ' || (select list(P.VALORPARCELA, ' ') from"
                         " PARCPAGARRECEBER P where P.FK_TITULOPAGARRECEBER = T.PK) from TITULOPAGARRECEBER T"
                         " where T.FK_NOTAFISCALENTRADA = 100"),
            "360.00 001234 196.00 164.00");
}

// A longer number than the title's size stays whole; a discount bringing
// the title to 0 is refused and put back, one of 41.00 rescales the
// installments to 300.00; an operation without a title takes it away at once.
TEST_F(NotaEntradaTitulo, NumeroLongoDescontoRecusadoEOperacaoSemTitulo) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    DigitaNaNota(Tela, "CODIGONOTA", "1234567");
    DigitaNaNota(Tela, "VALORDESPACESSORIA", "9");
    ASSERT_FALSE(Tela.cdsTitulosPagar.IsEmpty());
    EXPECT_EQ(Titulo(Tela, "DOCUMENTO"), "1234567");

    EXPECT_EQ(DigitaNoTitulo(Tela, "DBENValorDescontoTitulo", "341"),
              TTextos{"Valor Total do Título deve ser maior que zero."});
    EXPECT_EQ(Titulo(Tela, "VALORDESCONTO"), "0");
    EXPECT_EQ(Titulo(Tela, "VALORTOTAL"), "341");
    EXPECT_EQ(DigitaNoTitulo(Tela, "DBENValorDescontoTitulo", "41"), TTextos{});
    EXPECT_EQ(Titulo(Tela, "VALORTOTAL"), "300");
    EXPECT_EQ(Parcelas(Tela), (TTextos{"100", "100", "100"}));

    DigitaNaNota(Tela, "FK_OPNOTAFISCAL", "21");
    EXPECT_TRUE(Tela.cdsTitulosPagar.IsEmpty());
    EXPECT_TRUE(Parcelas(Tela).empty());
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// With ApropEstoqueCentroCusto "S" the title's cost-centre lines follow the
// items: item 1 of centre 1 (300.00 + 30.00 ST + 6.75 of the expenses) and
// item 2 of centre 2 (100.00 + 2.25) over the invoice's 441.00: centre 1
// 76.360544 % and 336.75, centre 2 the rest, 23.639456 % and 104.25. The
// invoice's centre changed from 1 to 3 moves item 1 to centre 3: centre 2
// 23.185941 % and 102.25, centre 3 the rest, 338.75.
TEST_F(NotaEntradaTitulo, CentrosDeCustoSeguemOsItens) {
  Sessao.Executa({
      "update CONFIGURACAOLOJA set APROPESTOQUECENTROCUSTO = 'S' where FK_EMPRESAS = 1",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (1, 1, 1, 'COMPRAS', 'S')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (2, 1, 2, 'OFICINA', 'S')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (3, 1, 3, 'OBRAS', 'S')",
      "update NOTAFISCALENTRADA set FK_CENTROCUSTO = 1, VALORMERCADORIAS = 400, VALORTOTAL = 432 where PK = 100",
      "update ITENSNOTAENTRADA set FK_CENTROCUSTO = 1 where PK = 201",
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO,"
      " DESCRICAOPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL,"
      " FK_NATUREZAFISCAL, FK_CENTROCUSTO) values (202, 100, 2, 1, 'P1', 'PARAFUSO', 1, 1, 100, 100, 100, 1, 2)",
  });
  RecarregaConfiguracaoLoja();
  const auto Linhas = [](TCadNotaFiscalEntrada& Tela) {
    TTextos V;
    TKvClientDataSet& L = Tela.cdsApropriacaoCentroCustos;
    for (L.First(); !L.Eof(); L.Next())
      V.push_back(L.FieldByName("FK_CENTROCUSTO").AsString() + " " +
                  TDecimal::DeReal(L.FieldByName("PERCENTUAL").AsFloat(), 6).ParaTexto() + " " +
                  L.FieldByName("VALOR").AsBCD().ParaTexto() + " " + L.FieldByName("DEBITOCREDITO").AsString());
    return V;
  };
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    DigitaNaNota(Tela, "VALORDESPACESSORIA", "9");
    ASSERT_FALSE(Tela.cdsTitulosPagar.IsEmpty());
    EXPECT_EQ(Titulo(Tela, "VALORTOTAL"), "441");
    EXPECT_EQ(Linhas(Tela), (TTextos{"1 76.360544 336.75 D", "2 23.639456 104.25 D"}));
    DigitaNaNota(Tela, "FK_CENTROCUSTO", "3");
    EXPECT_EQ(Linhas(Tela), (TTextos{"2 23.185941 102.25 D", "3 76.814059 338.75 D"}));
    Clique(Tela, "BtnGrava");
  });
  EXPECT_EQ(Sessao.Valor("select list(L, ' ') from (select A.FK_CENTROCUSTO || '=' || A.VALOR as L from"
                         " APROPRIACAOCENTROCUSTO A join TITULOPAGARRECEBER T on T.PK = A.FK_TITULOPAGARRECEBER"
                         " where T.FK_NOTAFISCALENTRADA = 100 order by A.FK_CENTROCUSTO)"),
            "2=102.25 3=338.75");
}
