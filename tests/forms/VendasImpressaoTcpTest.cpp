// A sale's papers through a real server on 127.0.0.1: an order typed and
// saved on its form, printed from its "Imprime" on a graphic layout into a
// PDF, its item labels written to a folder print queue; a return of the
// customer saved with its credit on its form, then its receipt printed from
// the same toolbar button; a quotation typed with its discount and payment
// plan, saved, printed into a PDF and opened again; an order and a quotation
// saved on their forms found by the sales queries and printed on a report
// layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Ferramentas.h"
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/vendas/CadDevolucaoVenda.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/ConCarteiraPedidosSaida.h"
#include "forms/vendas/ConOrcamento.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "forms/vendas/SelRelPedidosSaida.h"
#include "forms/vendas/EmissaoEtiquetasPedidoVenda.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/data/Field.h"
#include "platform/os/IniFile.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPapeis = TDriverSemJanela;

// Order type 20 on nature 60 (receivables, the plan on the document), price
// table 30, payment condition 60 in three installments. The graphic layouts
// 50 of the order and 60 of the quotation; the label layout 70 prints code,
// order and item numbers and the label's quantity; the receipt layout 90
// prints "DEVOLUCAO", the return's code and total as text.
class PapeisDaVendaPeloServidor : public ::testing::Test {
protected:
  // Prepares one configuration shared by the tests of this fixture: sale settings, layouts, then
  // the client's settings. The fixed keys of the plain inserts must be free in the session's
  // database.
  void SetUp() override {
    // Nature 60 comes before order type 20, which refers to it, and the update of CONFIGURACAOLOJA
    // after both the row and the order type exist. Unit 5 is used later by Cadastros as the
    // products' output unit.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, CRIAETIQUETASPELAQTDE) values (1, 1, 'S')"
        " matching (FK_EMPRESAS)",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FK_GRUPOEMPRESAS)"
        " values (60, '5102', 'VENDA', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, GERAFINANCEIRO,"
        " DEFINEPARCELAMENTOPEDIDO, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL,"
        " FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL, FK_NATUREZAZFM)"
        " values (20, 20, 'VENDA', 'S', 1, 'S', 'S', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 6, 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, EDITAQUANTIDADEITEM = 'S' where FK_EMPRESAS = 1",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
        " values (1, 1, 'epson lx-300', 1, 0)",
    });
    // The third and fifth arguments are names in the field catalogue of the layout's purpose. The
    // order's document fields carry the prefix "P.", the quotation's "O.", and the items of both
    // "I.".
    LayoutGrafico(50, 5, "PEDIDO", "P.NUMEROPEDIDOVENDA", "I.VALORTOTAL");
    LayoutGrafico(60, 6, "ORCAMENTO", "O.CODIGO", "I.VALORTOTALITEM");
    LayoutEtiquetas();
    LayoutComprovante();
    // Runs after the SQL above, so that the screens opened by the test work with the changed store
    // settings.
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "30");
    // Names a print queue "Texto" as a folder, a bar and a printer name. The printer is the one
    // registered above as 'epson lx-300', in another letter case.
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
  }
  // The client's ini entry is not part of the test's database, so the price table chosen in SetUp
  // is set back to 0 here.
  void TearDown() override { GravaIniCliente("Client", "TabelaPreco", "0"); }

  // A field of the layout's area: a catalogue field (by its internal name
  // within the area's purpose) or a fixed text.
  void Campo(int Area, const std::string& Catalogo, const std::string& Texto, double Linha, double Coluna,
             const std::string& Extra = "") {
    // The catalogue key is found by a subselect: area 501 leads to layout 50, that to purpose 5,
    // and there to the field with the internal name. The purpose is needed because a name such as
    // I.DESCRICAOPRODUTO is asked for in both the order and the quotation layouts. Without a
    // catalogue name the column is null.
    const std::string Fonte =
        Catalogo.empty()
            ? "null"
            : "(select D.PK from CAMPOSFORMULARIODISPONIVEIS D join TABELASDISPONIVEIS T on T.PK = D.FK_TABELASDISPONIVEIS"
              " join CONFIGURACAOFORMULARIOS C on C.FK_FINALIDADEFORMULARIO = T.FK_FINALIDADEFORMULARIO"
              " join LOOPFORMULARIOS L on L.FK_CONFIGURACAOFORMULARIOS = C.PK where L.PK = " +
                  std::to_string(Area) + " and D.NOMEINTERNO = '" + Catalogo + "')";
    // Keys run 1, 2, 3 over all layouts of the test. The counter starts again for the next test,
    // as a fixture object is built for each one.
    const std::string Pk = std::to_string(++FCampos);
    // The row goes in with plain defaults: six integer digits, no decimals and no font. Texto is
    // put between quotes as it is, so it must not hold an apostrophe.
    Sessao.Executa({"insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS,"
                    " TEXTOFIXO, LINHA, COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE,"
                    " INTEIROS, DECIMAIS, SEPARADORMILHAR, OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO)"
                    " values (" + Pk + ", " + std::to_string(Area) + ", " + Fonte + ", " +
                    (Texto.empty() ? "null" : "'" + Texto + "'") + ", " + std::to_string(Linha) + ", " +
                    std::to_string(Coluna) + ", 0, 'N', 'N', 'N', 'N', 'N', 6, 0, 'N', 1, 1, 1)"});
    // Extra is the body of an UPDATE applied to the row just written, so "INTEIROS = 6, DECIMAIS =
    // 2" overrides the defaults above without more parameters.
    if (!Extra.empty()) Sessao.Executa({"update CAMPOSFORMULARIOSELECIONADOS set " + Extra + " where PK = " + Pk});
  }
  // A graphic layout of the purpose: the title and the document's number,
  // "CLIENTE" and the customer's key, per item its description, quantity
  // and total.
  void LayoutGrafico(int Pk, int Finalidade, const std::string& Titulo, const std::string& Numero,
                     const std::string& TotalItem) {
    // Kept as text so that a digit can be appended to it: layout 50 gets the areas 501 and 502.
    const std::string P = std::to_string(Pk);
    // Two areas are written for a layout: one of a single occurrence for the heading, and one that
    // repeats for the items from position 60 on, up to 40 lines. GRAFICO 'S' is what the order
    // test later sees as the checked box of the print dialog.
    Sessao.Executa({
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO,"
        " TAMANHOFORMULARIO, LINHASPORPOLEGADA, NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, RETRATO,"
        " NUMERODEVIAS, MARGEMSUPERIOR, MARGEMESQUERDA) values (" + P + ", " + P + ", '" + Titulo + "', 1, " +
            std::to_string(Finalidade) + ", 66, 6, 'N', 'N', 'N', 'S', 'S', 1, 0, 0)",
        "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL,"
        " QUANTIDADELINHAS) values (" + P + "1, " + P + ", 1, 0, 0, 1)",
        "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, QUANTIDADELINHAS,"
        " ALTURABANDA, DISTANCIAENTRELINHAS) values (" + P + "2, " + P + ", 2, 60, 40, 5, 4)",
    });
    const std::string Fonte = "NOMEFONTE = 'Arial', TAMANHOFONTE = 10, COMPRIMENTO = 60, ALINHAMENTO = 'E'";
    // The same keys as the appended digits give, now as numbers: 50 * 10 + 1 = 501 and 50 * 10 + 2
    // = 502. The two forms must change together.
    const int Cabecalho = Pk * 10 + 1, Itens = Pk * 10 + 2;
    Campo(Cabecalho, "", Titulo, 20, 20, Fonte);
    Campo(Cabecalho, Numero, "", 20, 60, Fonte);
    Campo(Cabecalho, "", "CLIENTE", 30, 20, Fonte);
    // The first two characters of Numero are the table prefix: "P.NUMEROPEDIDOVENDA" gives
    // "P.FK_ENTIDADES" and "O.CODIGO" gives "O.FK_ENTIDADES". This holds only for a prefix of one
    // letter and a point.
    Campo(Cabecalho, Numero.substr(0, 2) + "FK_ENTIDADES", "", 30, 60, Fonte);
    Campo(Itens, "I.DESCRICAOPRODUTO", "", 0, 20, Fonte);
    // The digits follow the font settings in the same update: the quantity is printed whole and
    // the total with two decimals, as the patterns "TABUA +3 +36,00" expect.
    Campo(Itens, "I.QUANTIDADE", "", 0, 80, Fonte + ", INTEIROS = 4, DECIMAIS = 0");
    Campo(Itens, TotalItem, "", 0, 110, Fonte + ", INTEIROS = 6, DECIMAIS = 2");
  }
  void LayoutEtiquetas() {
    // The label's SELECT is itself stored as text and fetches one order item by :iPk. Its label
    // number, label count and quantity columns come back as 0, so other values in them can only be
    // set after the query.
    Sessao.Executa({
        "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (7, 'Itens de Pedido de Venda',"
        " 'select I.PK, G.CODIGOPRODUTO, P.NUMEROPEDIDOVENDA, I.CODIGOITEM, 0 as NUMERODAETIQUETA,"
        " 0 as NUMEROTOTALETIQUETAS, 0 as QUANTIDADENAETIQUETA from ITENSPEDIDOVENDA I"
        " join PEDIDOVENDA P on P.PK = I.FK_PEDIDOVENDA join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS"
        " where I.PK = :iPk')",
        "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
        " COLUNAS, LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA,"
        " PAPELCARTA, ESPACOENTRECARREIRAS, TEMPERATURA) values (70, 70, 'ITENS', 7, 1, 1, 60, 1, 66, 6, 'N', 0, 0, 0,"
        " 'N', 0, 7)",
    });
    int Pk = 700;
    for (const auto& [Coluna, Nome] : {std::pair{0, "CODIGOPRODUTO"}, std::pair{10, "NUMEROPEDIDOVENDA"},
                                       std::pair{15, "CODIGOITEM"}, std::pair{20, "NUMERODAETIQUETA"},
                                       std::pair{25, "QUANTIDADENAETIQUETA"}})
      Sessao.Executa({"insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO,"
                      " FK_FORMATOIMPRESSAOCAMPO, INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR,"
                      " ZEROSAESQUERDA, ANO4DIGITOS) values (" + std::to_string(++Pk) + ", 70, 0, " +
                      std::to_string(Coluna) + ", '" + Nome + "', 1, 3, 0, 0, 0, 'N', 'N', 'N')"});
  }
  void LayoutComprovante() {
    // GRAFICO 'N' makes this a text layout, which can be read back from the folder queue. It has
    // one area, 901, and no repeating one: the receipt shows the return as a whole, not its items.
    Sessao.Executa({
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO,"
        " TAMANHOFORMULARIO, LINHASPORPOLEGADA, NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, RETRATO,"
        " NUMERODEVIAS) values (90, 90, 'COMPROVANTE', 1, 9, 66, 6, 'N', 'N', 'N', 'N', 'S', 1)",
        "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL,"
        " QUANTIDADELINHAS) values (901, 90, 1, 0, 0, 1)",
    });
    // Positions 1, 12 and 20 of the same line; the receipt's text in the return test depends on
    // them and on the digits of each field.
    Campo(901, "", "DEVOLUCAO", 1, 1);
    Campo(901, "D.CODIGO", "", 1, 12);
    Campo(901, "D.VALORTOTAL", "", 1, 20, "INTEIROS = 6, DECIMAIS = 2");
  }

  // A click on the control (a lookup's edit), the text typed over what it
  // holds, then Tab.
  static void Digita(TWinControl& C, const std::string& Texto) {
    TWinControl* Alvo = &C;
    // The cast is to the lookups' base class, so one helper covers the lookups of the dialogs as
    // well as those of the sale forms.
    if (auto* Lookup = dynamic_cast<TKvCustomDbLookupComboBox1*>(Alvo)) Alvo = Lookup->Edit();
    DriverPapeis::Clica(*Alvo);
    // Without the selection the new text would be added to a value already shown, such as a
    // proposed number.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(Alvo)) Edit->SelectAll();
    DriverPapeis::Digita(Texto);
    // Leaving the field is part of the entry: the form gets the value's exit handling before the
    // next control is clicked.
    DriverPapeis::Pressiona(Teclas::VK_TAB);
  }
  static void Clica(TCustomForm& Tela, const std::string& Botao) {
    auto* B = DriverPapeis::Procura<TControl>(Tela, Botao);
    // A failed ASSERT returns from this helper only, so the handler that called it continues with
    // its next click.
    ASSERT_NE(B, nullptr) << Botao;
    DriverPapeis::Clica(*B);
  }
  // The print set-up answered "to a file" without preview, the file named Pdf.
  void ImprimeNoArquivo(const std::string& Pdf) {
    // A click toggles a check box, so each one is clicked only when it is not yet in the wanted
    // state. The handler only waits here; the caller must prepare it before the click that prints.
    Amb.Configura([](TLibConfigImpressao& Config) {
      if (!Config.CKArquivo->Checked()) DriverPapeis::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverPapeis::Clica(*Config.CKVisualizar);
    });
    // Answers the file name when the set-up is confirmed, which keeps this printing out of the
    // folder queue.
    Amb.SalvaComo(Pdf);
  }
  // Each line pattern found in the text pdftotext reads from the file.
  static void ConfereLinhasDoPdf(const std::string& Pdf, const std::vector<std::string>& Padroes) {
    ASSERT_TRUE(std::filesystem::exists(Pdf)) << Pdf;
    std::string Texto;
    // The tool must be installed where the test runs. "-layout" keeps the columns of a printed
    // line on one text line, which the patterns rely on, and "-" sends the text to the output
    // captured in Texto.
    EXPECT_EQ(Executa({"pdftotext", "-layout", Pdf, "-"}, &Texto), 0);
    // The patterns are regular expressions: " +" accepts whatever gap the layout leaves between
    // two columns. Both the pattern and the whole text are shown on a failure.
    for (const std::string& Padrao : Padroes)
      EXPECT_TRUE(std::regex_search(Texto, std::regex(Padrao))) << Padrao << "\n" << Texto;
  }
  void DisparaEspera() {
    // Fires the wait window's timer by hand instead of letting time pass. It takes the next window
    // to open, so it must be queued just before the action that shows the wait.
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverPapeis::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  }

  // Customer 800 and the products of the registrations, priced in table 30.
  int Cadastros() {
    // 800 is the code typed on the forms; the key returned at the end is what the tables and the
    // layouts' FK_ENTIDADES field show.
    const int Cliente = NovoCliente("800", "MARCENARIA");
    Sessao.Executa({"update ENTIDADES set FK_PAISES = 1 where PK = " + std::to_string(Cliente)});
    // The prices are chosen so that the totals come out round: 3 boards and 2 glues make 96,00; 5
    // boards, 1 glue and 2 nails make 100,00.
    for (const auto& [Codigo, Descricao, Preco] : {std::tuple{"T01", "TABUA", "12"}, std::tuple{"C02", "COLA", "30"},
                                                   std::tuple{"P03", "PREGO", "5"}}) {
      const int Item = NovoProduto(Codigo, Descricao);
      // A subselect in brackets, so the same text serves as a value in the insert and as a
      // condition in the update below.
      const std::string Produto = "(select FK_PRODUTOS from GRADEPRODUTO where PK = " + std::to_string(Item) + ")";
      // The item's description on a sale is the grid item's alternative
      // one; a return's item takes the product's output unit.
      Sessao.Executa({"update GRADEPRODUTO set DESCRICAOALTERNATIVA = DESCRICAO where PK = " + std::to_string(Item),
                      "update PRODUTOS set FK_UNIDADESAIDA = 5 where PK = " + Produto,
                      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" +
                          std::to_string(Item) + ", " + Produto + ", 30, " + Preco + ")"});
    }
    return Cliente;
  }

  // Declared first, hence built before the report environment and the temporary folder and
  // destroyed after them.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
  TPastaTemporaria Pasta;
  // Last key used in CAMPOSFORMULARIOSELECIONADOS; Campo raises it before each insert.
  int FCampos = 0;
};

}  // namespace

TEST_F(PapeisDaVendaPeloServidor, PedidoEmPdfEtiquetasNaFilaEComprovanteDaDevolucao) {
  // Stops at once when the session does not go through the server, as the test would otherwise
  // prove nothing about it.
  ASSERT_TRUE(Sessao.PorTcp());
  const int Cliente = Cadastros();

  // The order typed and saved, then printed from its toolbar.
  const std::string Pdf = Pasta / "Pedido.pdf";
  // Filled inside the handler and used after the form is closed, to open the label screen on the
  // same order.
  int Pedido = 0;
  // The handler is queued now and runs while AbreCadPedidoVenda has the form open. It captures
  // locals by reference, which is sound because that call returns before they go out of scope.
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadPedidoVenda&>(F);
    Clica(Tela, "BtnInclue");
    Digita(*Tela.ControleDoCampo("FK_Entidades"), "800");
    // A fixed number, so that the printed line can be searched for as "PEDIDO +321".
    Digita(*Tela.ControleDoCampo("NumeroPedidoVenda"), "321");
    auto* Itens = DriverPapeis::Procura<TTabSheet>(Tela, "TabItens");
    Itens->PageControl()->SetActivePage(Itens);
    for (const auto& [Produto, Quantidade] : {std::pair{"T01", "3"}, std::pair{"C02", "2"}}) {
      Clica(Tela, "BtnInclueItensPedido");
      Digita(*Tela.DBLCFK_GradeProdutos->Edit(), Produto);
      Digita(*DriverPapeis::Procura<TWinControl>(Tela, "DBEDQuantidadeItem"), Quantidade);
      Clica(Tela, "BtnGravaItensPedido");
    }
    // The save of an item may leave the next one open. The one still open after the loop is
    // cancelled, or the order would be saved with an unfinished item.
    if (Tela.Registro.cdsItensPedidoVenda.EmEdicao()) Clica(Tela, "BtnCancelaItensPedido");
    Clica(Tela, "BtnGrava");
    // Mode 0 means the toolbar has left the inclusion; nothing below is worth printing if the save
    // was refused.
    ASSERT_EQ(Tela.Barra().Modo(), 0);
    Pedido = Tela.DataSet().FieldByName("PK").AsInteger();
    // Queued inside the running handler, just before the click on "Imprime", so that the next
    // window the driver meets is the print dialog.
    Amb.Driver.QuandoAbrir([&](TCustomForm& Dialogo) {
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Dialogo);
      // Choosing the layout by its code must also bring its GRAFICO 'S' into the dialog, which the
      // next check confirms.
      Digita(*D.DbLCBConfiguracao, "50");
      EXPECT_TRUE(D.CBFormularioGrafico->Checked());
      ImprimeNoArquivo(Pdf);
      // Queued before the print click: the wait window appears while printing runs and holds it
      // until its timer is fired.
      DisparaEspera();
      DriverPapeis::Clica(*D.BtnImprime);
      DriverPapeis::Clica(*D.BtnSair);
    });
    DriverPapeis::Clica(*Tela.Barra().BotaoImprime());
    F.Close();
  });
  AbreCadPedidoVenda(nullptr, 0, 0, false);
  // front() on an empty list is not reached: the text after the macro is evaluated only when the
  // check fails, and then there is at least one message.
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  // 3 x 12,00 = 36,00 and 2 x 30,00 = 60,00. The line break after the customer's key ends the
  // number, so key 12 is not taken for the start of 123.
  ConfereLinhasDoPdf(Pdf, {"PEDIDO +321", "CLIENTE +" + std::to_string(Cliente) + "\n", "TABUA +3 +36,00",
                           "COLA +2 +60,00"});

  // Its labels, one per unit, into the queue.
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& E = dynamic_cast<TEmissaoEtiquetasPedidoVenda&>(F);
    // Opened with an order's key, the screen must already have that order marked; the test marks
    // nothing itself.
    EXPECT_TRUE(E.PedidoMarcado());
    Digita(*E.DbLCBConfiguracaoEtiquetas, "70");
    DisparaEspera();
    // Called without a handler of its own, so the set-up's output is left as it stands and the
    // labels go to the queue, not to a file.
    Amb.Configura();
    DriverPapeis::Clica(*E.BtnImprime);
    DriverPapeis::Clica(*E.BtnSair);
  });
  AbreEmissaoEtiquetasPedidoVenda(nullptr, Pedido);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  // Job 1, because the order before it went into a PDF. The job is compared as a whole, so a label
  // too many, a shifted column or a changed printer command fails as well.
  EXPECT_EQ(Amb.Filas.Trabalho(1), LeArquivo(std::string(PASTA_ESPERADOS) + "/EtiquetasPedidoVendaTcp.txt"));

  // A return of two boards at 12,00: a credit of 24,00, its receipt printed.
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadDevolucaoVenda&>(F);
    DriverPapeis::Clica(*Tela.Barra().BotaoInclue());
    Digita(*Tela.ControleDoCampo("Codigo"), "45");
    Digita(*Tela.ControleDoCampo("FK_Entidades"), "800");
    // This form is a generic screen: the detail is found by its name and its controls by field
    // name, where the order form has members and named buttons.
    TTelaGenerica::TDetalhe& Itens = *Tela.Detalhe("ItensDevolucao");
    DriverPapeis::Clica(*Itens.Barra->Botao(TKvCustomToolBarDetalhe::bInclue));
    Digita(*Itens.Controles.at("FK_GRADEPRODUTO"), "T01");
    Digita(*Itens.Controles.at("QUANTIDADE"), "2");
    DriverPapeis::Clica(*Itens.Barra->Botao(TKvCustomToolBarDetalhe::bGrava));
    // After saving an item the detail may already be inserting the next. That empty one is dropped
    // so the return holds the single item of two boards.
    if (Itens.DataSet.State() == TDataSetState::dsInsert)
      DriverPapeis::Clica(*Itens.Barra->Botao(TKvCustomToolBarDetalhe::bCancela));
    DriverPapeis::Clica(*Tela.Barra().BotaoGrava());
    ASSERT_EQ(Tela.Barra().Modo(), 0);
    // The balance starts at the full value, 2 x 12,00 = 24, since none of the credit has been used
    // yet.
    EXPECT_EQ(Tela.DataSet().FieldByName("SALDO").AsString(), "24");
    Amb.Driver.QuandoAbrir([&](TCustomForm& Dialogo) {
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Dialogo);
      Digita(*D.DbLCBConfiguracao, "90");
      // Again without a file, so the receipt becomes the second job of the same queue.
      Amb.Configura();
      DriverPapeis::Clica(*D.BtnImprime);
      DriverPapeis::Clica(*D.BtnSair);
    });
    DriverPapeis::Clica(*Tela.Barra().BotaoImprime());
    Tela.Close();
  });
  // Opened to hand back the return saved: no next one is started.
  const int Devolucao = AbreCadDevolucaoVenda(nullptr, true, 0);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  // Read without a condition on purpose: one row means that exactly one return was stored. Its key
  // must be the one the form handed back.
  EXPECT_EQ(Sessao.Linhas("select PK, CODIGO, FK_ENTIDADES, VALORTOTAL, SALDO, CANCELADO from DEVOLUCAOVENDA"),
            (TLinhas{{std::to_string(Devolucao), "45", std::to_string(Cliente), "24.00", "24.00", "N"}}));
  // The labels were job 1, so this number depends on the order of the printings in this test.
  const std::string Comprovante = Amb.Filas.Trabalho(2);
  // The gaps follow from the layout. "DEVOLUCAO" fills positions 1 to 9; the code, six wide from
  // 12, puts 45 at 16 and 17; the total, nine wide from 20, puts 24,00 at 24 to 28. That leaves
  // six blanks before each number.
  EXPECT_NE(Comprovante.find("DEVOLUCAO      45      24,00"), std::string::npos) << Comprovante;
}

// Three products typed by code, 10 % off 100,00 and condition 60: 90,00 in
// three installments of 30,00; saved, printed from "Imprime" into a PDF and
// opened again on its key.
TEST_F(PapeisDaVendaPeloServidor, OrcamentoDigitadoImpressoEReaberto) {
  ASSERT_TRUE(Sessao.PorTcp());
  const int Cliente = Cadastros();
  const std::string Pdf = Pasta / "Orcamento.pdf";
  // Carries the quotation's key out of the first form, for the reopening and the queries.
  int Chave = 0;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadOrcamento&>(F);
    Clica(Tela, "BtnInclue");
    // Mode 1 is the inclusion, 0 the state after a save; typing into a form that did not enter
    // mode 1 would test nothing.
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    Digita(*Tela.ControleDoCampo("Codigo"), "77");
    Digita(*Tela.ControleDoCampo("FK_Entidades"), "800");
    auto* Produtos = DriverPapeis::Procura<TTabSheet>(Tela, "TabProdutos");
    Produtos->PageControl()->SetActivePage(Produtos);
    // 5 x 12,00 + 1 x 30,00 + 2 x 5,00 = 100,00, the gross value the discount is taken from.
    for (const auto& [Produto, Quantidade] : {std::pair{"T01", "5"}, std::pair{"C02", "1"}, std::pair{"P03", "2"}}) {
      Clica(Tela, "BtnInclueItensOrcamento");
      Digita(*Tela.DBLCFK_GradeProduto->Edit(), Produto);
      Digita(*DriverPapeis::Procura<TWinControl>(Tela, "DBEDQuantidade"), Quantidade);
      Clica(Tela, "BtnGravaItensOrcamento");
    }
    if (Tela.Registro.cdsItensOrcamento.EmEdicao()) Clica(Tela, "BtnCancelaItensOrcamento");
    auto* Adicionais = DriverPapeis::Procura<TTabSheet>(Tela, "TabDadosAdicionais");
    Adicionais->PageControl()->SetActivePage(Adicionais);
    // The discount is typed before the payment condition, so the plan is made from 90,00.
    // Installments cut from 100,00 would not be the 30,00 each that is checked below.
    Digita(*DriverPapeis::Procura<TWinControl>(Tela, "DBEDPercDesconto"), "10");
    auto* Pagamento = DriverPapeis::Procura<TTabSheet>(Tela, "TabDefinicaoPagamento");
    Pagamento->PageControl()->SetActivePage(Pagamento);
    Digita(*Tela.ControleDoCampo("FK_CondicaoPagamento"), "60");
    // The plan must exist on the form before the save, so a failure here is told apart from one in
    // storing it.
    ASSERT_EQ(Tela.Registro.cdsDefinicaoPagamento.RecordCount(), 3);
    Clica(Tela, "BtnGrava");
    // Checked ahead of the mode, so that when the save is refused the report shows the message
    // that explains it.
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    ASSERT_EQ(Tela.Barra().Modo(), 0);
    Chave = Tela.DataSet().FieldByName("PK").AsInteger();
    Amb.Driver.QuandoAbrir([&](TCustomForm& Dialogo) {
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Dialogo);
      // Here 60 is the code of the print layout; the 60 typed above was the payment condition,
      // from another table.
      Digita(*D.DbLCBConfiguracao, "60");
      ImprimeNoArquivo(Pdf);
      DisparaEspera();
      DriverPapeis::Clica(*D.BtnImprime);
      DriverPapeis::Clica(*D.BtnSair);
    });
    Clica(Tela, "BtnImprime");
    F.Close();
  });
  AbreCadOrcamento(nullptr, 0, 0);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  // The items are printed at their own totals, 60,00, 30,00 and 10,00: the 10 % belongs to the
  // quotation and is not spread over the lines.
  ConfereLinhasDoPdf(Pdf, {"ORCAMENTO +77", "CLIENTE +" + std::to_string(Cliente) + "\n", "TABUA +5 +60,00",
                           "COLA +1 +30,00", "PREGO +2 +10,00"});

  // Opened again on its key: the quotation and its items as saved.
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    // Nothing is typed this time: what the form shows comes from its own loading of the saved
    // quotation, with its items and its plan.
    auto& Tela = dynamic_cast<TCadOrcamento&>(F);
    EXPECT_EQ(Tela.DataSet().FieldByName("CODIGO").AsString(), "77");
    EXPECT_EQ(Tela.DataSet().FieldByName("TOTALPAGAR").AsString(), "90");
    EXPECT_EQ(Tela.Registro.cdsItensOrcamento.RecordCount(), 3);
    EXPECT_EQ(Tela.Registro.cdsDefinicaoPagamento.RecordCount(), 3);
    F.Close();
  });
  // The key as last argument opens a stored quotation; the first opening passed 0 and began with
  // an inclusion.
  AbreCadOrcamento(nullptr, 0, Chave);

  const std::string K = std::to_string(Chave);
  // The texts carry the scale of each column, so the rate reads 10.0000 and the amounts 10.00 and
  // 90.00. On the form the same total was "90".
  EXPECT_EQ(Sessao.Linhas("select CODIGO, FK_ENTIDADES, FK_SITUACAOORCAMENTO, PERCDESCONTO, VALORDESCONTO, TOTALPAGAR,"
                          " NUMEROPARCELAS from ORCAMENTO where PK = " + K),
            (TLinhas{{"77", std::to_string(Cliente), "2", "10.0000", "10.00", "90.00", "3"}}));
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO, VALORTOTALITEM from"
                          " ITENSORCAMENTO where FK_ORCAMENTO = " + K + " order by CODIGOITEM"),
            (TLinhas{{"1", "TABUA", "5.000000", "12.000000", "60.00"},
                     {"2", "COLA", "1.000000", "30.000000", "30.00"},
                     {"3", "PREGO", "2.000000", "5.000000", "10.00"}}));
  // 90,00 / 3 divides exactly, so no installment has to take a rounding difference.
  EXPECT_EQ(Sessao.Linhas("select NUMEROPARCELA, VALOR from DEFINICAOPAGTOORCAMENTO where FK_ORCAMENTO = " + K +
                          " order by NUMEROPARCELA"),
            (TLinhas{{"1", "30.00"}, {"2", "30.00"}, {"3", "30.00"}}));
  // coalesce turns a null into the word 'nulo', so a null result of the procedure cannot be
  // mistaken for a text.
  EXPECT_EQ(Sessao.Linhas("select coalesce(CRESULT, 'nulo') from PROC_PEDIDOSORCAMENTO(" + K + ")"), (TLinhas{{""}}));
}

namespace {

// The shown values of the field of every row, joined by " ".
std::string ValoresTcp(TClientDataSet& D, const std::string& Campo) {
  // Joins the texts as the screen formats them, so a quantity may come as "3,000". Without rows
  // the answer is an empty string. The loop moves the data set's own cursor.
  std::string R;
  for (D.First(); !D.Eof(); D.Next()) R += (R.empty() ? "" : " ") + D.FieldByName(Campo).DisplayText();
  // Puts the cursor back on the first row, as the loop leaves it past the last.
  D.First();
  return R;
}

}  // namespace

// An order of three boards and two glues (96,00) and a quotation of 100,00
// (quantities without decimals, as the store keeps them)
// less 10% saved on their forms; each query finds them with their totals,
// and the order report of group 5 prints the order.
TEST_F(PapeisDaVendaPeloServidor, PedidoEOrcamentoNasConsultasENoRelatorio) {
  ASSERT_TRUE(Sessao.PorTcp());
  Cadastros();
  // The report is stored data: a SELECT in group 5, a layout on it, one area, and two fields. The
  // doubled quotes are the SELECT's own quotes inside an SQL text. It joins number and total into
  // one column, DOC, and takes the company and the "in open" choice as parameters.
  Sessao.Executa({"update CONFIGURACAOLOJA set APROVACAOPEDIDOVENDA = 'N' where FK_EMPRESAS = 1",
                  "update NATUREZAFISCAL set FATURAMENTO = 'S' where PK = 60",
                  "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (5002, 5,"
                  " 5002, 'Pedidos', 'select cast(P.NUMEROPEDIDOVENDA as varchar(10)) || ''/'' ||"
                  " cast(P.TOTALLIQUIDO as varchar(20)) as DOC from PEDIDOVENDA P where P.FK_EMPRESAS = :iFK_Empresas"
                  " and (P.FK_SITUACAOPEDIDO <> 1 or :sEmAberto = ''S'')')",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS,"
                  " FLAGSISTEMA, IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (5002, 5002, 5002, 'Pedidos',"
                  " 'N', 'N', 'N', 6, 'N')",
                  "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,"
                  " INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (5002, 5002, 1, 4, 1, 'N', 'S')",
                  "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)"
                  " values (50021, 5002, 1, 1, 1, 'Doc:')",
                  "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS,"
                  " DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
                  " values (50022, 5002, 2, 1, 6, 'DOC', 0, 0, 0, 0, 'N', 'N', 'N')"});
  // SetUp loaded the settings before APROVACAOPEDIDOVENDA was changed, so they are loaded again.
  RecarregaConfiguracaoLoja();

  // Order 321 is typed as in the printing test, 3 x 12,00 + 2 x 30,00 = 96,00, and is closed
  // before the quotation's form is opened.
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadPedidoVenda&>(F);
    Clica(Tela, "BtnInclue");
    Digita(*Tela.ControleDoCampo("FK_Entidades"), "800");
    Digita(*Tela.ControleDoCampo("NumeroPedidoVenda"), "321");
    auto* Itens = DriverPapeis::Procura<TTabSheet>(Tela, "TabItens");
    Itens->PageControl()->SetActivePage(Itens);
    for (const auto& [Produto, Quantidade] : {std::pair{"T01", "3"}, std::pair{"C02", "2"}}) {
      Clica(Tela, "BtnInclueItensPedido");
      Digita(*Tela.DBLCFK_GradeProdutos->Edit(), Produto);
      Digita(*DriverPapeis::Procura<TWinControl>(Tela, "DBEDQuantidadeItem"), Quantidade);
      Clica(Tela, "BtnGravaItensPedido");
    }
    if (Tela.Registro.cdsItensPedidoVenda.EmEdicao()) Clica(Tela, "BtnCancelaItensPedido");
    Clica(Tela, "BtnGrava");
    ASSERT_EQ(Tela.Barra().Modo(), 0);
    F.Close();
  });
  AbreCadPedidoVenda(nullptr, 0, 0, false);
  // Queued only after the order's form has closed, since the driver gives a handler the next
  // window that opens.
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadOrcamento&>(F);
    Clica(Tela, "BtnInclue");
    Digita(*Tela.ControleDoCampo("Codigo"), "77");
    Digita(*Tela.ControleDoCampo("FK_Entidades"), "800");
    auto* Produtos = DriverPapeis::Procura<TTabSheet>(Tela, "TabProdutos");
    Produtos->PageControl()->SetActivePage(Produtos);
    for (const auto& [Produto, Quantidade] : {std::pair{"T01", "5"}, std::pair{"C02", "1"}, std::pair{"P03", "2"}}) {
      Clica(Tela, "BtnInclueItensOrcamento");
      Digita(*Tela.DBLCFK_GradeProduto->Edit(), Produto);
      Digita(*DriverPapeis::Procura<TWinControl>(Tela, "DBEDQuantidade"), Quantidade);
      Clica(Tela, "BtnGravaItensOrcamento");
    }
    if (Tela.Registro.cdsItensOrcamento.EmEdicao()) Clica(Tela, "BtnCancelaItensOrcamento");
    auto* Adicionais = DriverPapeis::Procura<TTabSheet>(Tela, "TabDadosAdicionais");
    Adicionais->PageControl()->SetActivePage(Adicionais);
    // Discount first, condition second, as in the quotation test, so the plan is cut from 90,00.
    Digita(*DriverPapeis::Procura<TWinControl>(Tela, "DBEDPercDesconto"), "10");
    auto* Pagamento = DriverPapeis::Procura<TTabSheet>(Tela, "TabDefinicaoPagamento");
    Pagamento->PageControl()->SetActivePage(Pagamento);
    Digita(*Tela.ControleDoCampo("FK_CondicaoPagamento"), "60");
    Clica(Tela, "BtnGrava");
    ASSERT_EQ(Tela.Barra().Modo(), 0);
    F.Close();
  });
  AbreCadOrcamento(nullptr, 0, 0);
  // One check covers both forms: a message from either save would still be in the list.
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();

  // The result screens, after the wait window, over what was saved.
  std::string Pedidos, Itens, Total;
  // Handlers are used in the order they were queued: the wait window opens first, the result
  // screen second.
  DisparaEspera();
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& R = dynamic_cast<TConPedidosSaida&>(F);
    // The values are copied into locals because the form is gone when the expectations below run.
    Pedidos = ValoresTcp(R.cdsConPedidoVenda, "NUMEROPEDIDOVENDA");
    Total = R.LbTotalLiquido->Caption();
  });
  AbreConPedidosSaida(nullptr, {});
  EXPECT_EQ(Pedidos, "321");
  EXPECT_EQ(Total, "Total Liquido: 96,00");

  // The selection's "&Consulta", then the result Le reads.
  const auto PelaSelecao = [this](const std::function<void(TCustomForm&)>& Le) {
    // Three windows follow one another: selection, wait, result. The last two are queued inside
    // the first, before the click that brings them up. Le is captured by value, because this
    // handler runs when the selection is opened, after PelaSelecao has returned.
    Amb.Driver.QuandoAbrir([this, Le](TCustomForm& S) {
      DisparaEspera();
      Amb.Driver.QuandoAbrir(Le);
      DriverPapeis::Clica(*DriverPapeis::Procura<TControl>(S, "BtnConsulta"));
    });
  };
  PelaSelecao([&](TCustomForm& F) {
    auto& R = dynamic_cast<TConCarteiraPedidoSaida&>(F);
    Pedidos = ValoresTcp(R.cdsCarteiraPedidosSaida, "NUMEROPEDIDOVENDA");
    // Nothing of the order has been delivered or invoiced, so the balance of each item is still
    // the quantity ordered.
    Itens = ValoresTcp(R.cdsCarteiraPedidosItens, "Saldo");
    Total = R.LbTotalPedidos->Caption();
  });
  AbreSelConCarteiraPedidosSaida(nullptr);
  EXPECT_EQ(Pedidos, "321");
  EXPECT_EQ(Itens, "3,000 2,000");  // the store sets no decimals: 3
  EXPECT_EQ(Total, "96,00");

  // The same order seen as items to invoice: both are outstanding, so the total is again the full
  // 96,00.
  PelaSelecao([&](TCustomForm& F) {
    auto& R = dynamic_cast<TConItensPedidoFaturar&>(F);
    Itens = ValoresTcp(R.cdsConItensPedidoFaturar, "QUANTIDADE");
    Total = R.LbTotalFaturar->Caption();
  });
  AbreSelConItensPedidoFaturar(nullptr);
  EXPECT_EQ(Itens, "3,000 2,000");  // the store sets no decimals: 3
  EXPECT_EQ(Total, "96,00");

  // This query is checked by product code, which also shows that the items keep the order in which
  // they were typed.
  PelaSelecao([&](TCustomForm& F) {
    auto& R = dynamic_cast<TConProgEntregaPedidoSaida&>(F);
    Pedidos = ValoresTcp(R.cdsConsultaEntregaPedidoVenda, "NUMEROPEDIDOVENDA");
    Itens = ValoresTcp(R.cdsConsultaEntregaPedidoVendaItens, "CODIGOPRODUTO");
  });
  AbreSelConProgEntregaPedidoSaida(nullptr);
  EXPECT_EQ(Pedidos, "321");
  EXPECT_EQ(Itens, "T01 C02");

  // Opened directly, without a selection, so the wait window is again the first to answer.
  DisparaEspera();
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& R = dynamic_cast<TConOrcamento&>(F);
    Pedidos = ValoresTcp(R.cdsConOrcamento, "CODIGO");
    Total = R.LbTotais->Caption();
  });
  AbreConOrcamento(nullptr, {});
  EXPECT_EQ(Pedidos, "77");
  // 100,00 - 10,00 = 90,00. The whole caption is compared, its three blanks between the parts
  // included.
  EXPECT_EQ(Total, "Total Bruto Orçamentos: 100,00   Valor Total Descontos: 10,00   Total Liquido Orçamentos: 90,00");

  // The order report on the stored layout, to a text file.
  const std::string Texto = Pasta / "Pedidos.txt";
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& S = dynamic_cast<TSelRelPedidosSaida&>(F);
    // 5002 is the code of the layout inserted at the start of this test.
    Digita(*S.DBLCConfiguracao, "5002");
    // Despite its parameter's name the helper serves any output file; this layout prints as text,
    // so the result is read directly.
    ImprimeNoArquivo(Texto);
    DisparaEspera();
    DriverPapeis::Clica(*S.BtnImprime);
    DriverPapeis::Clica(*S.BtnCancela);
  });
  AbreSelRelPedidosSaida(nullptr, false);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  const std::string Impresso = LeArquivo(Texto);
  // The total has a point here because the SELECT casts it to text in the database, out of reach
  // of the screens' number format. "Doc:" ends at position 4 and the field starts at 6, which
  // leaves one blank.
  EXPECT_NE(Impresso.find("Doc: 321/96.00"), std::string::npos) << Impresso;
  // No dates were typed in the selection, so the heading prints the period with empty date masks.
  EXPECT_NE(Impresso.find("Pedidos de Venda de   /  /     a   /  /    "), std::string::npos) << Impresso;
}
