// The pre-invoice's road through a real server on 127.0.0.1, typed on its
// forms: a standalone service and its billing months; a pre-invoice of two
// services with its withholdings, its receivable title and its
// apportionment by two financial classes, then a second one with its title
// on the same register; both printed in sequence into a PDF whose pages are
// compared; both received through the customer's pending titles and
// invoiced on the received pre-invoices' form into service invoices of
// their totals, the RPS selection opened on them; the standalone service
// taken over by an item shows and opens its pre-invoice.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/ConTitulosPendentesCliente.h"
#include "forms/servicos/FaturaPreNotasRecebidas.h"
#include "forms/servicos/SelEmissaoPreNota.h"
#include "forms/servicos/SelRPSEnvio.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/LayoutGraficoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverCaminhoPreNota = TDriverSemJanela;

// Customer 10 (a company outside the simplified regime); operation 21 making
// receivables: ISS 5 % only shown, INSS 10 %, IR 1 %, PIS 0,65 %, COFINS 3 %,
// CSLL 1 %; the services CONSULT (variant 61) and VISITA (62, product 62);
// the terms 1 of one installment at 30 days paid by boleto; the classes
// 0102003 and 0102004; the service series 60 numbered from 20.
const std::vector<std::string> CadastroCaminhoPreNota{
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, SIMPLESNACIONAL)"
    " values (10, 1, 10, 'ENGENHARIA', 'S', 'S', 'N')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
    " PERCENTUALISS, RETEMISS, PERCENTUALINSS, PERCENTUALIR, PERCENTUALPIS, PERCENTUALCOFINS, PERCENTUALCSLL,"
    " GERAFINANCEIRO, PARCELAMENTOOBRIGATORIO) values (21, 21, 'SERVICOS', 'S', 2, 1, 5, 'N', 10, 1, 0.65, 3, 1,"
    " 'S', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (60, 1, 'CONSULT', 'CONSULTORIA', 'S', 10)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (61, 60, 'CONSULT', 'CONSULTORIA', 'CONSULTORIA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (62, 1, 'VISITA', 'VISITA TECNICA', 'S', 10)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (62, 62, 'VISITA', 'VISITA TECNICA', 'VISITA TECNICA', 'S')",
    "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER, NUMEROPARCELAS,"
    " PARCELAMENTO, FK_TIPOPAGAMENTORECEBIMENTO) values (30, 1, 1, '30 DIAS', 'S', 1, '30-100;', 6)",
    "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO, UTILIZACLASSFINANCEIRA)"
    " values (1, 6, 'S') matching (FK_EMPRESA)",
    "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO)"
    " values (73, 1, '0102003', 'SERVICOS')",
    "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO)"
    " values (74, 1, '0102004', 'VISITAS')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO)"
    " values (60, 1, 6, 'SERVICOS', 'S', 20)",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, EDITAQUANTIDADEITEM, CASASDECIMAISVALORES,"
    " CASASDECIMAISQTDESAIDA, FK_SERIENOTASERVICO, FK_OPNOTAFISCALSERVICO) values (1, 1, 'S', 2, 2, 60, 21)"
    " matching (FK_EMPRESAS)",
    "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, EDITADATAEMISSAONF) values (1, 1, 'S')"
    " matching (FK_EMPRESAS)"};

// One long scenario runs on this fixture, each stage using the rows the previous one stored.
// Janelas and Roteiro are references into Amb and must stay declared after it; Tela comes last so
// that the open form is destroyed before the driver, the script and the session.
class PreNotaCaminhoTcp : public ::testing::Test {
protected:
  void SetUp() override {
    // Stops here if the session is not on TCP, since the scenario would otherwise pass without
    // crossing the server's connection.
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.Executa(CadastroCaminhoPreNota);
    // Layout 81 is the configuration typed later in the print dialog. Its elements of group 1 come
    // out once per pre-invoice and those of group 2 once per item, as the expected page texts
    // show.
    Sessao.Executa(LayoutGraficoTeste(81, 1, EmissaoPreNota.Finalidade, "PRE-NOTA GRAFICA",
                                      {{1, "", "PRE-NOTA", 20, 20},
                                       {1, "P.CODIGO", "", 20, 60},
                                       {1, "", "TOTAL", 30, 20},
                                       {1, "P.VALORTOTAL", "", 30, 60, "INTEIROS = 6, DECIMAIS = 2"},
                                       {2, "I.DESCRICAOPRODUTO", "", 0, 20, "INTEIROS = 6, DECIMAIS = 0", 90},
                                       {2, "I.VALORTOTAL", "", 0, 120, "INTEIROS = 6, DECIMAIS = 2"}}));
    RecarregaConfiguracaoLoja();
  }
  // Builds the form from its class name and replaces the current one, so references into the
  // previous form do not survive the call. Key 0 opens a form without a given record; another key
  // opens that record. A failed ASSERT returns from this helper only.
  void AbreTela(const char* Classe, int Chave) {
    Tela.reset(TelaDaClasse(Classe).Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Show();
  }
  // A disabled button fails by name here instead of showing up later as a missing row.
  void Clica(const std::string& Nome) {
    auto& B = ControleDoForm(*Tela, Nome);
    ASSERT_TRUE(B.Enabled()) << Nome;
    DriverCaminhoPreNota::Clica(B);
  }
  // Activates the page through its page control, without a click on the tab, so that the controls
  // on it can then be typed into.
  void Mostra(const char* Aba) {
    auto* Pagina = DriverCaminhoPreNota::Procura<TTabSheet>(*Tela, Aba);
    ASSERT_NE(Pagina, nullptr) << Aba;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // Types one item from an open or a closed item line. The last argument of each DigitaNoForm is
  // the control the focus goes to next, so even the unit price has been left before the line is
  // saved.
  void Item(const char* Servico, const char* Descricao, const char* Quantidade, const char* Unitario) {
    TKvToolBarDetalhe& Barra = *Tela->Detalhe("ItensPreNota")->Barra;
    // Saving an item can leave the toolbar already editing the next one; "include" is clicked only
    // when no line is open.
    if (!Barra.EditandoItem()) Clica("BtnInclueItensPreNota");
    ASSERT_TRUE(Barra.EditandoItem()) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    DigitaNoForm(*Tela, "DbLCBCodProduto", Servico, "DBECDescricaoProduto");
    DigitaNoForm(*Tela, "DBECDescricaoProduto", Descricao, "DbENQuantidadeItem");
    DigitaNoForm(*Tela, "DbENQuantidadeItem", Quantidade, "DbENValorUnitario");
    DigitaNoForm(*Tela, "DbENValorUnitario", Unitario, "DBENValorTotal");
    Clica("BtnGravaItensPreNota");
  }
  // Works like Item() for one apportionment line. Only the class and the percentage are typed; the
  // amount of the class is left for the program to work out.
  void LinhaClasse(const char* Classe, const char* Percentual) {
    Mostra("TSApropClassFinanceira");
    if (!Tela->Detalhe("ApropriacaoClassFinanceira")->Barra->EditandoItem())
      Clica("BtnInclueApropriacaoClassFinanceira");
    DigitaNoForm(*Tela, "DBLCFK_CLASSFINANCEIRAApropriacaoClassFinanceira", Classe,
                 "DBEDPERCENTUALApropriacaoClassFinanceira");
    DigitaNoForm(*Tela, "DBEDPERCENTUALApropriacaoClassFinanceira", Percentual,
                 "DBLCFK_CLASSFINANCEIRAApropriacaoClassFinanceira");
    Clica("BtnGravaApropriacaoClassFinanceira");
  }
  // Pre-invoices of customer 10 dated 02/03/2026 on the terms 1 typed one
  // after the other on one register: each its items typed, its class lines
  // (class, percentage) typed and saved.
  struct TPreNotaDigitada {
    // Typed into the form and also joined unquoted into a query, so it has to be a plain number.
    const char* Codigo;
    std::function<void()> Itens;
    std::vector<std::pair<const char*, const char*>> Classes;
  };
  // Opens the register once for the whole list, which makes the second pre-invoice go through the
  // state left by saving the first. The items are typed before the payment terms and the classes,
  // so the total exists when the title is divided.
  void PreNotas(const std::vector<TPreNotaDigitada>& Lista) {
    AbreTela("TCadPreNota", 0);
    for (const TPreNotaDigitada& P : Lista) {
      // After a save the batch insertion has opened the next one.
      if (!Tela->DataSet().EmEdicao()) Clica("BtnInclue");
      DigitaNoForm(*Tela, "DBEDCODIGO", P.Codigo, "DBEDDATA");
      DigitaNoForm(*Tela, "DBEDDATA", "02/03/2026", "DbLCBCliente");
      DigitaNoForm(*Tela, "DbLCBCliente", "10", "DbLCBOpNotaFiscal");
      DigitaNoForm(*Tela, "DbLCBOpNotaFiscal", "21", "DBEDPERCENTUALISS");
      DigitaNoForm(*Tela, "DBEDPERCENTUALISS", "5", "DBEDPERCENTUALDESCONTO");
      Mostra("TSItens");
      P.Itens();
      // Drops the empty item line opened after the last save, so that no unfinished line is
      // pending when the pre-invoice itself is saved.
      if (Tela->Detalhe("ItensPreNota")->Barra->EditandoItem()) Clica("BtnCancelaItensPreNota");
      Mostra("TSFinanceiro");
      DigitaNoForm(*Tela, "DbLCBCondicaoPagamento", "1", "DbECHistorico");
      for (const auto& [Classe, Percentual] : P.Classes) LinhaClasse(Classe, Percentual);
      Clica("BtnGrava");
      // An EXPECT, so a pre-invoice that was not saved is reported with the messages shown and the
      // loop still goes on.
      EXPECT_EQ(Valor(std::string("select count(*) from PRENOTA where CODIGO = ") + P.Codigo), "1")
          << ::testing::PrintToString(Roteiro.Textos());
    }
    // The next pre-invoice the last save began, left.
    Roteiro.Responde("Sim");
    Clica("BtnCancela");
    Tela.reset();
  }
  std::string Valor(const std::string& Sql) { return Sessao.Valor(Sql); }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
  TDriverSemJanela& Janelas = Amb.Driver;
  TRoteiroInteracao& Roteiro = Amb.Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

// Pre-invoice 13: 2 × 300,00 of CONSULT and 1 × 450,00 of VISITA make
// S = 1.050,00; ISS 5 % only shown; INSS 10 % = 105,00; IR 1 % = 10,50;
// PIS 6,825 → 6,83, COFINS 31,50, CSLL 10,50: 48,83; total 1.050,00 −
// 105,00 − 10,50 − 48,83 = 885,67, one installment; classes 60 % =
// 531,402 → 531,40 and 40 % = 354,268 → 354,27 (together 885,67).
// Pre-invoice 14: 1 × 2.000,00 of CONSULT: INSS 200,00, IR 20,00, PIS
// 13,00 + COFINS 60,00 + CSLL 20,00 = 93,00; total 1.687,00, one class of
// 100 %, typed on the same register right after 13. Both received at once
// (2.572,67), then invoiced as numbers 20 and 21 of series 60 with the
// pre-invoices' withholdings and totals.
TEST_F(PreNotaCaminhoTcp, DigitadasRecebidasEFaturadas) {
  // The standalone visit typed for customer 10 and its months: all but July.
  AbreTela("TManCobrancaServicos", 0);
  // The service is left with the focus on July's box, and the click then unmarks it; the months
  // start marked. In the twelve joined flags July is the seventh, the single N.
  DigitaNoForm(*Tela, "DBLCFK_Produtos", "VISITA", "DBCKJulho");
  Clica("DBCKJulho");
  Clica("BtnConfirma");
  EXPECT_EQ(Sessao.Linhas("select FK_PRODUTOS, JANEIRO || FEVEREIRO || MARCO || ABRIL || MAIO || JUNHO || JULHO ||"
                          " AGOSTO || SETEMBRO || OUTUBRO || NOVEMBRO || DEZEMBRO from COBRANCASERVICOS"),
            (TLinhas{{"62", "SSSSSSNSSSSS"}}));
  AbreTela("TCadServicosAvulsos", 0);
  Clica("BtnInclue");
  DigitaNoForm(*Tela, "DBLCFK_Entidades", "10", "DBLCFK_GradeProduto");
  DigitaNoForm(*Tela, "DBLCFK_GradeProduto", "VISITA", "DBEDQuantidade");
  DigitaNoForm(*Tela, "DBEDQuantidade", "1", "DBEDValorUnitario");
  DigitaNoForm(*Tela, "DBEDValorUnitario", "450", "DBEDDescricao");
  Clica("BtnGrava");
  // Kept as text for the last stage, which reopens this same service by its key. The table has one
  // row at this point.
  const std::string Avulso = Valor("select PK from SERVICOSAVULSOS");
  // The description was not typed and comes from the service. The text "null" shows that no
  // pre-invoice item has taken the service over yet.
  ASSERT_EQ(Sessao.Linhas("select FK_ENTIDADES, DESCRICAO, VALORTOTAL, FK_ITENSPRENOTA from SERVICOSAVULSOS"),
            (TLinhas{{"10", "VISITA TECNICA", "450.00", "null"}}));
  Tela.reset();

  // The items are passed as functions because they can be typed only once PreNotas has the
  // register open on its items page.
  PreNotas({{"13",
             [this] {
               Item("CONSULT", "CONSULTORIA DE MARCO", "2", "300");
               Item("VISITA", "VISITA TECNICA", "1", "450");
             },
             {{"0102003", "60"}, {"0102004", "40"}}},
            {"14", [this] { Item("CONSULT", "CONSULTORIA DE ABRIL", "1", "2000"); }, {{"0102003", "100"}}}});
  // Both printed in sequence on the graphic form 81 into one PDF.
  TPastaTemporaria Pasta;
  const std::string Pdf = Pasta / "PreNotas.pdf";
  // The report extension is a setting of the whole program. It is saved here and put back right
  // after the printing, before the ASSERT on the PDF, which could leave the test early.
  const std::string Extensao = KvAmbiente().ExtensaoRelatorio();
  KvAmbiente().AtribuiExtensaoRelatorio("PDF");
  // Registered before the routine is called, since the call opens the dialog and the handler does
  // all the work on it, up to its exit button.
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
    for (TKvDbLookupComboBox* Campo : {D.DbLCBCodigoInicial, D.DbLCBCodigoFinal, D.DbLCBConfiguracao}) {
      DriverCaminhoPreNota::Clica(*Campo->Edit());
      // The first and last codes get 13 and 14, and the configuration gets layout 81; Tab leaves
      // each field so that its choice is taken.
      DriverCaminhoPreNota::Digita(Campo == D.DbLCBCodigoInicial ? "13" : Campo == D.DbLCBCodigoFinal ? "14" : "81");
      DriverCaminhoPreNota::Pressiona(Teclas::VK_TAB);
    }
    // A click flips a check box, so each is clicked only when it is not yet in the wanted state:
    // output to a file on, preview off. These answers and the file name must be ready before the
    // print button is clicked.
    Amb.Configura([](TLibConfigImpressao& Config) {
      if (!Config.CKArquivo->Checked()) DriverCaminhoPreNota::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverCaminhoPreNota::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    DriverCaminhoPreNota::Clica(*D.BtnImprime);
    DriverCaminhoPreNota::Clica(*D.BtnSair);
  });
  AbreRotinaNomeada("AbreSelEmissaoPreNota", nullptr, 0);
  KvAmbiente().AtribuiExtensaoRelatorio(Extensao);
  ASSERT_TRUE(std::filesystem::exists(Pdf)) << ::testing::PrintToString(Roteiro.Textos());
  // The layout's number format prints 1687,00 without a thousands separator, unlike the 1.687,00
  // shown in the list of received pre-invoices.
  EXPECT_EQ(TextoPaginaPdf(Pdf, 1), "PRE-NOTA 13\nTOTAL 885,67\nCONSULTORIA DE MARCO 600,00\nVISITA TECNICA 450,00\n");
  EXPECT_EQ(TextoPaginaPdf(Pdf, 2), "PRE-NOTA 14\nTOTAL 1687,00\nCONSULTORIA DE ABRIL 2000,00\n");

  // The ISS of 5 %, 52,50 on pre-invoice 13, is not taken off the total: 885.67 is reached with
  // the other withholdings alone.
  EXPECT_EQ(Sessao.Linhas("select CODIGO, VALORSERVICO, VALORINSS, VALORIR, VALORPIS, VALORCOFINS, VALORCSLL,"
                          " VALOROUTROSIMP, VALORTOTAL from PRENOTA order by CODIGO"),
            (TLinhas{{"13", "1050.00", "105.00", "10.50", "6.83", "31.50", "10.50", "48.83", "885.67"},
                     {"14", "2000.00", "200.00", "20.00", "13.00", "60.00", "20.00", "93.00", "1687.00"}}));
  // Kept as inner joins: a pre-invoice without a title, or a title without an installment, drops
  // out and the comparison fails.
  const char* const SqlTitulos =
      "select P.CODIGO, T.VALORTOTAL, T.QUANTIDADEPARCELAS, X.DOCUMENTOPARCELA, X.VALORPARCELA,"
      " X.DATAVENCIMENTO, X.VALOREMABERTOPARCELA from PRENOTA P join TITULOPAGARRECEBER T on T.FK_PRENOTA = P.PK"
      " join PARCPAGARRECEBER X on X.FK_TITULOPAGARRECEBER = T.PK order by P.CODIGO";
  // Thirty days after 02/03/2026 is 01/04/2026, as March has 31 days. The document is the
  // pre-invoice's code filled to the six digits of TAMANHONUMEROTITULO, then installment and
  // count: 000013-1/1.
  EXPECT_EQ(Sessao.Linhas(SqlTitulos),
            (TLinhas{{"13", "885.67", "1", "000013-1/1", "885.67", "01/04/2026", "885.67"},
                     {"14", "1687.00", "1", "000014-1/1", "1687.00", "01/04/2026", "1687.00"}}));
  EXPECT_EQ(
      Sessao.Linhas("select P.CODIGO, C.CODIGOCLASSIFICACAO, A.PERCENTUAL, A.VALOR from PRENOTA P"
                    " join TITULOPAGARRECEBER T on T.FK_PRENOTA = P.PK"
                    " join APROPRIACAOCLASSFINANCEIRA A on A.FK_TITULOPAGARRECEBER = T.PK"
                    " join CLASSFINANCEIRA C on C.PK = A.FK_CLASSFINANCEIRA order by P.CODIGO, C.PK"),
      (TLinhas{
          {"13", "0102003", "60", "531.40"}, {"13", "0102004", "40", "354.27"}, {"14", "0102003", "100", "1687.00"}}));

  // Not yet received: nothing to invoice.
  std::vector<std::string> AntesDoRecebimento;
  // Reads the list inside the handler, while the form exists, and closes the form so that the call
  // below can return.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Fatura = dynamic_cast<TFaturaPreNotasRecebidas&>(F);
    for (Fatura.cdsPreNotasQuitadas.First(); !Fatura.cdsPreNotasQuitadas.Eof(); Fatura.cdsPreNotasQuitadas.Next())
      AntesDoRecebimento.push_back(Fatura.cdsPreNotasQuitadas.FieldByName("CODIGO").AsString());
    F.Close();
  });
  AbreFaturaPreNotasRecebidas(nullptr);
  EXPECT_TRUE(AntesDoRecebimento.empty());

  // The customer's pending titles, all marked, received in cash at once.
  std::string AReceber;
  // Handlers are used up in the order registered, one for each window opened. The first window is
  // the waiting one, whose timer is fired by hand so that the work behind it runs without real
  // time passing.
  Janelas.QuandoAbrir([](TCustomForm& Espera) {
    if (auto* Timer = DriverCaminhoPreNota::Procura<TTimer>(Espera, "Timer")) Timer->Dispara();
  });
  Janelas.QuandoAbrir([&](TCustomForm& Consulta) {
    // The receipt window opens during the click on BtnReceber, so its handler is registered before
    // that click.
    Janelas.QuandoAbrir([&](TCustomForm& Baixa) {
      AReceber = Utf8::Apara(DriverCaminhoPreNota::Procura<TCustomEdit>(Baixa, "DbENValorReceber")->Text());
      DigitaNoForm(Baixa, "DbLCBTipoRecebimento", "1", "ENValorRecebidoGrande");
      // The amount field is entered and left without typing a value, so the receipt is confirmed
      // with what the form itself proposes.
      DriverCaminhoPreNota::Clica(*DriverCaminhoPreNota::Procura<TControl>(Baixa, "ENValorRecebidoGrande"));
      DriverCaminhoPreNota::Pressiona(Teclas::VK_TAB);
      DriverCaminhoPreNota::Clica(*DriverCaminhoPreNota::Procura<TControl>(Baixa, "BtnConfirma"));
    });
    DriverCaminhoPreNota::Clica(*DriverCaminhoPreNota::Procura<TControl>(Consulta, "BtnReceber"));
    // Leaves the pending titles by the exit button only if the receipt has not already ended the
    // window with a result.
    if (Consulta.ModalResult() == mrNone)
      DriverCaminhoPreNota::Clica(*DriverCaminhoPreNota::Procura<TControl>(Consulta, "BtnSair"));
  });
  // Both installments are received together: 885,67 + 1.687,00 = 2.572,67, seen first in the
  // form's field and then in the returned amount.
  const Currency Recebido = AbreConTitulosPendentesCliente(nullptr, "", 0, 10, false, 0);
  EXPECT_EQ(AReceber, "2.572,67");
  EXPECT_EQ(Recebido.ParaTexto(2), "2572.67");
  // The procedure takes the installment's key as its argument, so the join needs no condition of
  // its own and uses 1 = 1.
  EXPECT_EQ(Sessao.Linhas("select X.VALOREMABERTOPARCELA, S.FK_STATUS from PARCPAGARRECEBER X"
                          " join PROC_STATUSATUALPARCTITULO(X.PK) S on 1 = 1 order by X.PK"),
            (TLinhas{{"0.00", "11"}, {"0.00", "11"}}));

  // Both listed, marked with "+" and invoiced by "Gera NFS-e", which opens
  // the RPS selection on their billing date.
  std::vector<std::string> Listadas, Depois;
  std::string EmissaoRps;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Fatura = dynamic_cast<TFaturaPreNotasRecebidas&>(F);
    TKvClientDataSet& L = Fatura.cdsPreNotasQuitadas;
    // DisplayText gives the amount as the user sees it, with separators, while the code is read as
    // plain text.
    for (L.First(); !L.Eof(); L.Next())
      Listadas.push_back(L.FieldByName("CODIGO").AsString() + " " + L.FieldByName("VALORTOTAL").DisplayText());
    // A std::function, so that it can name itself: if the window that opens is not the RPS
    // selection, the handler, used up by that opening, registers itself again for the next one. It
    // is captured by reference and must outlive the click that opens those windows.
    std::function<void(TCustomForm&)> Rps = [&](TCustomForm& Aberta) {
      auto* Sel = dynamic_cast<TSelRPSEnvio*>(&Aberta);
      if (!Sel) return Janelas.QuandoAbrir(Rps);
      EmissaoRps = Sel->DataSet().FieldByName("EmissaoInicial").AsString() + " a " +
                   Sel->DataSet().FieldByName("EmissaoFinal").AsString();
      Aberta.Close();
    };
    Janelas.QuandoAbrir(Rps);
    DriverCaminhoPreNota::Pressiona(Teclas::VK_ADD);
    DriverCaminhoPreNota::Clica(*DriverCaminhoPreNota::Procura<TControl>(Fatura, "BtnGeraNFSe"));
    // Walked again after the invoicing: the invoiced pre-invoices must have left the list.
    for (L.First(); !L.Eof(); L.Next()) Depois.push_back(L.FieldByName("CODIGO").AsString());
    F.Close();
  });
  AbreFaturaPreNotasRecebidas(nullptr);
  EXPECT_EQ(Listadas, (std::vector<std::string>{"13 885,67", "14 1.687,00"}));
  EXPECT_TRUE(Depois.empty()) << ::testing::PrintToString(Roteiro.Textos());
  // The series was stored with ULTIMONUMERO 20 and the first invoice gets 20 itself, not 21, so
  // the column holds the next number to give.
  EXPECT_EQ(Sessao.Linhas(
                "select P.CODIGO, N.CODIGONOTA, N.FK_SERIENOTA, N.NOTASERVICO, N.VALORSERVICO,"
                " N.VALORINSS, N.VALORIRRETIDO, N.VALORPISRETIDO, N.VALORCOFINSRETIDO, N.VALORCSLL, N.TOTALNOTASAIDA"
                " from PRENOTA P join NOTAFISCALSAIDA N on N.PK = P.FK_NOTAFISCALSAIDA order by P.CODIGO"),
            (TLinhas{{"13", "20", "60", "S", "1050.00", "105.00", "10.50", "6.83", "31.50", "10.50", "885.67"},
                     {"14", "21", "60", "S", "2000.00", "200.00", "20.00", "13.00", "60.00", "20.00", "1687.00"}}));
  // Both invoices are expected to share one issue date. It is read from the stored rows and not
  // from the clock, and must be both ends of the period in the RPS selection.
  const std::string Emissao = Valor("select distinct DATAEMISSAO from NOTAFISCALSAIDA");
  EXPECT_EQ(EmissaoRps, Emissao + " a " + Emissao);

  // The visit taken over by pre-invoice 13's VISITA item shows and opens it.
  Sessao.Executa(
      {"update SERVICOSAVULSOS set FK_ITENSPRENOTA = (select I.PK from ITENSPRENOTA I"
       " join PRENOTA P on P.PK = I.FK_PRENOTA where P.CODIGO = 13 and I.FK_GRADEPRODUTOS = 62)"});
  std::vector<int> Abertas;
  // From here a routine asked for is not opened: the key passed to AbreCadPreNota is noted
  // instead. The function holds a reference to the local Abertas, so it has to be removed before
  // the test ends.
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    if (Rotina == "AbreCadPreNota" && !V.empty()) Abertas.push_back(std::get<int>(V[0]));
    return 0;
  });
  AbreTela("TCadServicosAvulsos", std::stoi(Avulso));
  // The code was never typed on this form; it is reached through the item the service is now
  // linked to.
  EXPECT_EQ(Tela->DataSet().FieldByName("CODIGOPRENOTA").AsString(), "13");
  Clica("BtnIrPreNota");
  DefineAberturaRotinas(nullptr);
  // The button must ask for the pre-invoice once, and by its primary key, not by its code 13.
  EXPECT_EQ(Abertas, (std::vector<int>{std::stoi(Valor("select PK from PRENOTA where CODIGO = 13"))}));
}

}  // namespace
