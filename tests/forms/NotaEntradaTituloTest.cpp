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
// installments to 300.00; an operation without a title takes it away at once,
// and the installments and the apportionment lists are disabled with it.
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

    const auto Habilitados = [&Tela] {
      std::string V;
      for (const char* Nome : {"GrdParcelasPagar", "BtnParcelamento", "GbApropriacaoClassFinanceira",
                               "GbApropriacaoAreas", "GbApropriacaoCentroCustos"})
        V += DriverTituloEntrada::Procura<TControl>(Tela, Nome)->Enabled() ? "S" : "N";
      return V;
    };
    EXPECT_EQ(Habilitados(), "SSSSS");
    DigitaNaNota(Tela, "FK_OPNOTAFISCAL", "21");
    EXPECT_TRUE(Tela.cdsTitulosPagar.IsEmpty());
    EXPECT_TRUE(Parcelas(Tela).empty());
    EXPECT_EQ(Habilitados(), "NNNNN");

    // Back under an operation making a title, every list browses: its
    // navigation and insert buttons enabled, save and cancel not.
    DigitaNaNota(Tela, "FK_OPNOTAFISCAL", "20");
    DigitaNaNota(Tela, "VALORDESPACESSORIA", "10");
    ASSERT_FALSE(Tela.cdsTitulosPagar.IsEmpty());
    EXPECT_EQ(Habilitados(), "SSSSS");
    std::string Barras;
    for (const char* Lista : {"ApropriacaoClassFinanceira", "ApropriacaoAreas", "ApropriacaoCentroCustos"})
      for (const std::string Botao : {"BtnInclue", "BtnGrava", "BtnCancela", "BtnPrimeiro"})
        Barras += DriverTituloEntrada::Procura<TControl>(Tela, Botao + Lista)->Enabled() ? "S" : "N";
    Barras += DriverTituloEntrada::Procura<TControl>(Tela, "BtnPrimeiroParcelasPagar")->Enabled() ? "S" : "N";
    EXPECT_EQ(Barras, "SNNSSNNSSNNSS");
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

namespace {

// The title of 100.00 (an item of 91.00 and expenses of 9.00) with the three
// apportionments in use: areas 1, 2 and 3, an area template of 40 % and 60 %
// and a history for payables with it.
class ApropriacoesNotaEntrada : public NotaEntradaTitulo {
protected:
  void SetUp() override {
    NotaEntradaTitulo::SetUp();
    Sessao.Executa({
        "update CONFIGURACAOFINANCEIRO set UTILIZACLASSFINANCEIRA = 'S', UTILIZARATEIOAREAS = 'S',"
        " UTILIZARATEIOCENTROCUSTO = 'S'",
        "update ITENSNOTAENTRADA set QUANTIDADEITEM = 1, VALORUNITARIO = 91, VALORUNITARIOBRUTO = 91, VALORTOTAL = 91,"
        " BASEICMSSUBSTTRIB = 0, VALORICMSSUBSTTRIB = 0, BASEFCPST = 0, VALORFCPST = 0 where PK = 201",
        "update NOTAFISCALENTRADA set VALORMERCADORIAS = 91, VALORICMSSUBTRIBUT = 0, VALORFCPST = 0, VALORTOTAL = 91"
        " where PK = 100",
        "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (91, 1, 1, 'COMERCIAL')",
        "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (92, 1, 2, 'INDUSTRIAL')",
        "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (93, 1, 3, 'LOGISTICA')",
        "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (94, 1, 1, 'AREAS')",
        "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO)"
        " values (1, 91, 94, 40)",
        "insert into PERCRATEIOAREASEMPRESA (PK, FK_AREASEMPRESA, FK_RATEIOAREASEMPRESA, PERCENTUALRATEIO)"
        " values (2, 92, 94, 60)",
        "insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, UTILIZACONTASPAGAR,"
        " FK_RATEIOAREASEMPRESA) values (95, 1, 7, 'COMPRA A PRAZO', 'S', 94)",
    });
    RecarregaConfiguracaoLoja();
  }
  // The invoice in edit mode with its title of 100.00.
  void TituloDeCem(TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    DigitaNaNota(Tela, "VALORDESPACESSORIA", "9");
    ASSERT_FALSE(Tela.cdsTitulosPagar.IsEmpty());
    ASSERT_EQ(Titulo(Tela, "VALORTOTAL"), "100");
  }
  // A button clicked on its tab.
  static void NaAba(TTelaGenerica& Tela, const char* Aba, const std::string& Botao) {
    auto* Pagina = DriverTituloEntrada::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr);
    Pagina->PageControl()->SetActivePage(Pagina);
    Clique(Tela, Botao);
  }
  // The texts shown by a click.
  TTextos Clicado(TTelaGenerica& Tela, const std::string& Nome) {
    const size_t Antes = Roteiro.Textos().size();
    NaAba(Tela, Nome.find("CentroCustos") != std::string::npos ? "TSApropCentroCusto" : "TSApropAreas", Nome);
    const TTextos Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  TWinControl* NaLinha(TCadNotaFiscalEntrada& Tela, const char* Lista, const char* Campo) {
    return Tela.Detalhe(Lista)->Controles.at(Campo);
  }
  static TTextos Areas(TCadNotaFiscalEntrada& Tela) { return LinhasDe(Tela.cdsApropriacaoAreas, "FK_AREAS"); }
  static TTextos Classes(TCadNotaFiscalEntrada& Tela) {
    return LinhasDe(Tela.cdsApropriacaoClassFinanceira, "FK_CLASSFINANCEIRA");
  }
  static TTextos Centros(TCadNotaFiscalEntrada& Tela) {
    return LinhasDe(Tela.cdsApropriacaoCentroCustos, "FK_CENTROCUSTO");
  }
  static TTextos LinhasDe(TKvClientDataSet& L, const char* Alvo) {
    TTextos V;
    for (L.First(); !L.Eof(); L.Next())
      V.push_back(L.FieldByName(Alvo).AsString() + " " +
                  TDecimal::DeReal(L.FieldByName("PERCENTUAL").AsFloat(), 6).ParaTexto() + " " +
                  L.FieldByName("VALOR").AsBCD().ParaTexto() + " " + L.FieldByName("DEBITOCREDITO").AsString());
    return V;
  }
};

}  // namespace

// Areas typed line by line on 100.00: each new line starts with the rest;
// 33.333333 % gives 33.33, the third line keeps the rest (33.333334 %,
// 33.34) and the lines add up to the title, after which another is refused.
// The second line's percentage changed: 33.337333 % brings the total to
// 100.004 %, which passes; 33.343333 % to 100.01 %, refused.
TEST_F(ApropriacoesNotaEntrada, LinhasDeAreasAteOValorDoTitulo) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    TituloDeCem(Tela);
    for (const char* Area : {"1", "2", "3"}) {
      NaAba(Tela, "TSApropAreas", "BtnInclueApropriacaoAreas");
      Digita(NaLinha(Tela, "ApropriacaoAreas", "FK_AREAS"), Area);
      if (std::string(Area) != "3") {
        EXPECT_EQ(Digita(NaLinha(Tela, "ApropriacaoAreas", "PERCENTUAL"), "33,333333"), TTextos{});
      }
      Clique(Tela, "BtnGravaApropriacaoAreas");
    }
    EXPECT_EQ(Areas(Tela), (TTextos{"91 33.333333 33.33 D", "92 33.333333 33.33 D", "93 33.333334 33.34 D"}));
    EXPECT_EQ(Clicado(Tela, "BtnInclueApropriacaoAreas"), TTextos{"O Título já está totalmente Apropriado."});
    EXPECT_EQ(Tela.cdsApropriacaoAreas.State(), TDataSetState::dsBrowse);
    const struct {
      const char* Percentual;
      TTextos Mensagens;
    } Casos[] = {{"33,337333", {}}, {"33,343333", {"Total das Apropriações é maior que 100%"}}};
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Percentual);
      TKvClientDataSet& L = Tela.cdsApropriacaoAreas;
      L.First();
      L.Next();
      NaAba(Tela, "TSApropAreas", "BtnAlteraApropriacaoAreas");
      EXPECT_EQ(Digita(NaLinha(Tela, "ApropriacaoAreas", "PERCENTUAL"), C.Percentual), C.Mensagens);
      Clique(Tela, "BtnCancelaApropriacaoAreas");
    }
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// A history with a class and an area template typed into the title over
// lines typed by hand: the previous lines go, the class's line comes whole,
// 100.00, and the template's lines 40.00 and 60.00.
TEST_F(ApropriacoesNotaEntrada, HistoricoComModeloLimpaAsLinhasAnteriores) {
  Sessao.Executa({
      "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (71, 1, '21', 'COMPRAS')",
      "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO) values (72, 1, '22', 'FRETES')",
      "update HISTORICO set FK_CLASSFINANCEIRA = 71 where PK = 95",
  });
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    TituloDeCem(Tela);
    NaAba(Tela, "TSApropAreas", "BtnInclueApropriacaoAreas");
    Digita(NaLinha(Tela, "ApropriacaoAreas", "FK_AREAS"), "3");
    Clique(Tela, "BtnGravaApropriacaoAreas");
    EXPECT_EQ(Areas(Tela), (TTextos{"93 100.000000 100.00 D"}));
    NaAba(Tela, "TSApropClassFinanceira", "BtnInclueApropriacaoClassFinanceira");
    Digita(NaLinha(Tela, "ApropriacaoClassFinanceira", "FK_CLASSFINANCEIRA"), "22");
    Clique(Tela, "BtnGravaApropriacaoClassFinanceira");
    EXPECT_EQ(Classes(Tela), (TTextos{"72 100.000000 100.00 D"}));
    DigitaNoTitulo(Tela, "DbLCBHistorico", "7");
    EXPECT_EQ(Titulo(Tela, "DESCRICAOHISTORICO"), "COMPRA A PRAZO");
    EXPECT_EQ(Titulo(Tela, "FK_RATEIOAREASEMPRESA"), "94");
    EXPECT_EQ(Classes(Tela), (TTextos{"71 100.000000 100.00 D"}));
    EXPECT_EQ(Areas(Tela), (TTextos{"91 40.000000 40.00 D", "92 60.000000 60.00 D"}));
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// With ApropEstoqueCentroCusto "S" the cost-centre lines cannot be added,
// changed or deleted by hand.
TEST_F(ApropriacoesNotaEntrada, CentroDeCustoPeloEstoqueRecusaMudancaManual) {
  Sessao.Executa({"update CONFIGURACAOLOJA set APROPESTOQUECENTROCUSTO = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    TituloDeCem(Tela);
    EXPECT_EQ(Clicado(Tela, "BtnInclueApropriacaoCentroCustos"),
              TTextos{"A Apropriação Financeira do Centro de Custo acampanha a do Estoque."});
    EXPECT_EQ(Tela.cdsApropriacaoCentroCustos.State(), TDataSetState::dsBrowse);
    EXPECT_TRUE(Tela.cdsApropriacaoCentroCustos.IsEmpty());
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// Cost-centre templates typed into the title while the store keeps templated
// lines as they come: template 1 (70 % and 30 %) over no lines makes 70.00
// and 30.00, a line added by hand is refused; template 2 (centre 3 alone)
// over them asks first: "Não" puts template 1 back with its lines, "Sim"
// makes centre 3's 100.00.
TEST_F(ApropriacoesNotaEntrada, ModeloDeCentroDeCustoPerguntaAntesDeTrocar) {
  Sessao.Executa({
      "update CONFIGURACAOFINANCEIRO set ALTERARATEIOLANCAMENTO = 'N'",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (1, 1, 1, 'COMPRAS', 'S')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (2, 1, 2, 'OFICINA', 'S')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO) values (3, 1, 3, 'OBRAS', 'S')",
      "insert into RATEIOCENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (81, 1, 1, 'COMPRAS E OFICINA')",
      "insert into RATEIOCENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (82, 1, 2, 'OBRAS')",
      "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL) values (1, 1, 81, 70)",
      "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL) values (2, 2, 81, 30)",
      "insert into PERCENTUALRATEIOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_RATEIOCENTROCUSTO, PERCENTUAL) values (3, 3, 82, 100)",
  });
  RecarregaConfiguracaoLoja();
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    TituloDeCem(Tela);
    EXPECT_EQ(DigitaNoTitulo(Tela, "DbLCBRateioCentroCusto", "1"), TTextos{});
    EXPECT_EQ(Centros(Tela), (TTextos{"1 70.000000 70.00 D", "2 30.000000 30.00 D"}));
    EXPECT_EQ(Clicado(Tela, "BtnInclueApropriacaoCentroCustos"),
              TTextos{"Não poderá ser feita nenhum tipo de alteração nos Rateios"});
    EXPECT_EQ(Tela.cdsApropriacaoCentroCustos.State(), TDataSetState::dsBrowse);

    Roteiro.Responde("Não");
    EXPECT_EQ(DigitaNoTitulo(Tela, "DbLCBRateioCentroCusto", "2"),
              TTextos{"Deseja realmente alterar o Rateio por Centro de Custos ?"});
    EXPECT_EQ(Titulo(Tela, "FK_RATEIOCENTROCUSTO"), "81");
    EXPECT_EQ(Centros(Tela), (TTextos{"1 70.000000 70.00 D", "2 30.000000 30.00 D"}));
    Roteiro.Responde("Sim");
    EXPECT_EQ(DigitaNoTitulo(Tela, "DbLCBRateioCentroCusto", "2"),
              TTextos{"Deseja realmente alterar o Rateio por Centro de Custos ?"});
    EXPECT_EQ(Titulo(Tela, "FK_RATEIOCENTROCUSTO"), "82");
    EXPECT_EQ(Centros(Tela), (TTextos{"3 100.000000 100.00 D"}));
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// A line typed on the title of 10/03/2026 takes its date; a new issue date
// of 15/03/2026 moves the title and the line with it.
TEST_F(ApropriacoesNotaEntrada, EmissaoMudaADataDasLinhas) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    TituloDeCem(Tela);
    NaAba(Tela, "TSApropAreas", "BtnInclueApropriacaoAreas");
    Digita(NaLinha(Tela, "ApropriacaoAreas", "FK_AREAS"), "2");
    Clique(Tela, "BtnGravaApropriacaoAreas");
    EXPECT_EQ(Tela.cdsApropriacaoAreas.FieldByName("DATA").AsString(), "10/03/2026");
    EXPECT_EQ(DigitaNaNota(Tela, "DATAEMISSAO", "15032026"), TTextos{});
    EXPECT_EQ(Titulo(Tela, "DATAEMISSAO"), "15/03/2026");
    EXPECT_EQ(Tela.cdsApropriacaoAreas.FieldByName("DATA").AsString(), "15/03/2026");
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// Expenses of 9.00 make the title of 341.00 in three of 113.67, 113.67 and
// 113.66; operation 23, which makes titles without ST, reloads the item
// without its ST and FCP-ST, so the total is 300.00 + 9.00 = 309.00 and the
// installments rescale: 113.67 x 309 / 341 = 103.0035, so 103.00, 103.00
// and the rest 103.00.
TEST_F(NotaEntradaTitulo, OutraOperacaoRecalculaTotaisETitulo) {
  Sessao.Executa({"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
                  " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR, CALCULAICMSSUBSTTRIB, FK_NATUREZALOCAL,"
                  " FK_NATUREZAINTERESTADUAL) values (23, 23, 'COMPRA SEM ST', 'E', 1, 1, 'S', 'F', 'N', 1, 1)"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    DigitaNaNota(Tela, "VALORDESPACESSORIA", "9");
    ASSERT_EQ(Parcelas(Tela), (TTextos{"113,67", "113,67", "113,66"}));
    const TTextos Chaves = Parcelas(Tela, "PK");
    EXPECT_EQ(DigitaNaNota(Tela, "FK_OPNOTAFISCAL", "23"), TTextos{});
    EXPECT_EQ(Tela.DataSet().FieldByName("VALORICMSSUBTRIBUT").AsBCD().ParaTexto(), "0.00");
    EXPECT_EQ(Tela.DataSet().FieldByName("VALORTOTAL").AsBCD().ParaTexto(), "309.00");
    EXPECT_EQ(Titulo(Tela, "VALORTOTAL"), "309");
    EXPECT_EQ(Parcelas(Tela, "PK"), Chaves);
    EXPECT_EQ(Parcelas(Tela), (TTextos{"103", "103", "103"}));
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}
