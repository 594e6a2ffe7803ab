// The pre-invoice query and printing on the Qt windows over the
// demonstration data as it is made, by X keys and clicks: its pre-invoice 1
// of customer 1 (services 1.050,00: ISS 21,00, INSS 115,50, IR 15,75 and
// PIS/COFINS/CSLL 48,83 withheld, total 848,92) is listed with those totals
// and its two items, and printed from its register on the demonstration's
// pre-invoice paper form into a folder queue, and reported on the built-in
// pre-invoice layout into a PDF; no message box.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QWidget>
#include <string>

#include "Filas.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/servicos/SelRelPreNotas.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/data/Field.h"
#include "platform/os/IniFile.h"
#include "tests/forms/ImpressaoXvfb.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class PreNotaConsultaXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    RecarregaConfiguracaoLoja();
    // A message box would hold the test until its time runs out, so one with any of these titles
    // is answered at once and counted as a failure.
    UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Erro" || T == "Aviso" || T == "Atenção"; },
                              [](QWidget& J) {
                                // ADD_FAILURE does not return, so the box is still answered after
                                // it; its text is read first, while the window exists.
                                ADD_FAILURE() << "mensagem na tela: " << UsuarioQt::Textos(J);
                                UsuarioQt::Responde(J, "Ok");
                              });
  }
  // The frame geometry counts the title bar and borders, and the available geometry leaves out
  // panels. On an area 1024 wide, a frame 200 wide at x = 900 ends at 1099 and gives false, as
  // does a null window.
  static bool CabeNaTela(QWidget* Janela) {
    return Janela && QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry());
  }
};

TEST_F(PreNotaConsultaXvfb, ConsultaComTotaisEItens) {
  std::vector<std::string> Totais;
  // Starts at -1 so that a result window that never opened is told apart from one with no items.
  int Itens = -1;
  bool Cabe = false, ResultadoFechou = false, SelecaoFechou = false;
  // An ASSERT inside a handler leaves just that handler. The flags then stay false, and the checks
  // after AbreRotinaNomeada report it.
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Seleção Consulta Pré Notas"); },
      [&](QWidget&) {
        auto* Selecao = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
        ASSERT_NE(Selecao, nullptr);
        UsuarioQt::QuandoAparecer(
            [](const QString& T) { return T == "ConPreNota"; },
            [&](QWidget&) {
              auto* Resultado = dynamic_cast<TTelaGenerica*>(Screen().ActiveForm());
              ASSERT_NE(Resultado, nullptr);
              auto* Vista = qobject_cast<QTableView*>(Widget(Resultado->Grid()));
              ASSERT_NE(Vista, nullptr);
              // The rows show up while events are processed, so the totals are read only once the
              // grid is visible and filled.
              UsuarioQt::Espera([&] { return Vista->isVisible() && Vista->model()->rowCount() > 0; });
              Cabe = CabeNaTela(Renderizador.Widget(*Resultado));
              for (const char* Total :
                   {"EdCalcTotalServicos", "EdCalcTotalIR", "EdCalcTotalOutrosImp", "EdCalcTotalPreNotas"})
                Totais.push_back(TextoDoEdit(Widget(*Resultado, Total)).toStdString());
              auto* VistaItens = qobject_cast<QTableView*>(Widget(*Resultado, "GrdConItensPreNota"));
              ASSERT_NE(VistaItens, nullptr);
              UsuarioQt::Espera([&] { return VistaItens->model()->rowCount() > 0; });
              Itens = VistaItens->model()->rowCount();
              UsuarioQt::Fotografa(PASTA_SAIDA "/ConPreNota.png");
              UsuarioQt::Tecla(Qt::Key_Escape);
              ResultadoFechou = UsuarioQt::Espera([&] { return Resultado->ModalResult() != mrNone; });
            });
        UsuarioQt::Clica(Widget(*Selecao, "BtnConfirma"));
        // The selection can be cancelled only after the result above it has closed, so this waits
        // for the inner handler to finish before BtnCancela is clicked.
        UsuarioQt::Espera([&] { return ResultadoFechou; }, 20000);
        UsuarioQt::Clica(Widget(*Selecao, "BtnCancela"));
        SelecaoFechou = UsuarioQt::Espera([&] { return Selecao->ModalResult() != mrNone; });
      });
  AbreRotinaNomeada("AbreSelConPreNota", nullptr, 0);
  EXPECT_TRUE(Cabe);
  // ISS is withheld here too: 1.050,00 − 21,00 − 115,50 − 15,75 − 48,83 = 848,92.
  EXPECT_EQ(Totais, (std::vector<std::string>{"1.050,00", "15,75", "48,83", "848,92"}));
  EXPECT_EQ(Itens, 2);
  EXPECT_TRUE(ResultadoFechou);
  EXPECT_TRUE(SelecaoFechou);
}

// The register's print button on the demonstration's pre-invoice: the
// dialog opens on it, the paper form 1 typed, "&Imprime" clicked and the
// set-up confirmed print it into the station's folder queue.
TEST_F(PreNotaConsultaXvfb, ImpressaDoRegistroNoFormularioDaDemonstracao) {
  TFilasTeste Filas;
  // The printer type bears the name that follows the bar in the queue entry below, apart from
  // case.
  Sessao.Executa(
      {"insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
       " values (1, 1, 'epson lx-300', 1, 0)"});
  // "Texto" names the queue in both entries: the first ties it to a folder and a printer, the
  // second makes it the default. They are written before the register opens and prints.
  TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
  Ini.WriteString("FilasImpressao", "Texto", Filas / "fila|EPSON LX-300");
  Ini.WriteString("Impressoras", "Padrao", "Texto");
  // Abre takes the key, not the code, so the key is looked up; std::stoi throws on an empty text,
  // which ends the test here if there is no such row.
  const int PreNota = std::stoi(Sessao.Valor("select PK from PRENOTA where FK_EMPRESAS = 1 and CODIGO = 1"));
  auto Forma = Abre("TCadPreNota", PreNota);
  std::string Faixa, Configuracao;
  bool Cabe = false, Fechou = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == QString::fromUtf8("Emissão de Pré-Nota"); },
                            [&](QWidget& J) {
                              auto* D = dynamic_cast<TSelEmissaoDocumentoVenda*>(Screen().ActiveForm());
                              ASSERT_NE(D, nullptr);
                              Cabe = CabeNaTela(&J);
                              Faixa = TextoDoEdit(Widget(*D->DbLCBCodigoInicial->Edit())).toStdString() + " a " +
                                      TextoDoEdit(Widget(*D->DbLCBCodigoFinal->Edit())).toStdString();
                              UsuarioQt::Clica(Widget(*D->DbLCBConfiguracao->Edit()));
                              UsuarioQt::Digita("1");
                              UsuarioQt::Tecla(Qt::Key_Tab);
                              // The description is filled after Tab as events run; copied at once
                              // it could still be empty.
                              UsuarioQt::Espera([&] { return !D->ECDescricaoConfiguracao->Text().empty(); });
                              Configuracao = D->ECDescricaoConfiguracao->Text();
                              UsuarioQt::QuandoAparecer(
                                  [](const QString& T) { return T == QString::fromUtf8("Configurar Impressão"); },
                                  [](QWidget& C) { EXPECT_TRUE(UsuarioQt::Responde(C, "Confirma")); });
                              UsuarioQt::Clica(Widget(*D->BtnImprime));
                              // The job's text in the queue is the sign that printing is over, so
                              // the dialog is left only after it.
                              UsuarioQt::Espera([&] { return !Filas.Trabalho(1).empty(); }, 20000);
                              UsuarioQt::Clica(Widget(*D->BtnSair));
                              Fechou = UsuarioQt::Espera([&] { return D->ModalResult() != mrNone; });
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnImprime"));
  // The outer limit of 30000 is longer than the 20000 the handler may spend waiting for the job,
  // so a slow print is not cut short here.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Fechou; }, 30000));
  EXPECT_TRUE(Cabe);
  EXPECT_EQ(Faixa, "1 a 1");
  EXPECT_EQ(Configuracao, "Pré-Nota");
  const std::string Trabalho = Filas.Trabalho(1);
  // Each text is sought on its own, so neither order nor position on the form is checked; a
  // failure shows the whole job.
  for (const char* Texto : {"PRE-NOTA", "Manutencao preventiva", "Instalacao de equipamento", "1.050,00", "115,50",
                            "15,75", "48,83", "848,92"})
    EXPECT_NE(Trabalho.find(Texto), std::string::npos) << Texto << "\n" << Trabalho;
}

// Built on the printing fixture, not on PreNotaConsultaXvfb, so that class's SetUp and its watch
// for message boxes do not apply here.
class PreNotaRelatorioXvfb : public TImpressaoXvfb {};

// The report of the whole range (the boxes open on the first and the last)
// on the built-in layout: the pre-invoice with its withheld taxes, ISS
// 21,00 + INSS 115,50 + IR 15,75 + PIS/COFINS/CSLL 48,83 = 201,08, and its
// total.
TEST_F(PreNotaRelatorioXvfb, RelatorioDaFaixaEmPdf) {
  TSelRelPreNotas Form(nullptr);
  ASSERT_TRUE(Form.Abre(0));
  Form.Show();
  // X keys reach the focused window, so typing waits until some widget has the focus.
  ASSERT_TRUE(UsuarioQt::Espera([] { return UsuarioQt::Foco() != nullptr; }));
  Preenche(*Form.DBLCConfiguracao, "2601");
  const std::string Texto = ImprimeEmPdf(*Form.BtnImprime, Pasta / "prenotas.pdf");
  EXPECT_NE(Texto.find("Pré Notas"), std::string::npos) << Texto;
  // The taxes are printed as one sum, and 1.050,00 − 201,08 gives the total 848,92.
  for (const char* Parte : {"Construtora Horizonte", "1.050,00", "201,08", "848,92"})
    EXPECT_NE(Texto.find(Parte), std::string::npos) << Parte << "\n" << Texto;
  Form.Close();
}

}  // namespace
