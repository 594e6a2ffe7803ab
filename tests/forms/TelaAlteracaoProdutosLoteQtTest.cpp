// The batch product change's grid drawn offscreen with a marked row, a row
// refused by its tax situation (struck through) and a plain row, kept as a
// PNG picture beside the test program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/AlteracaoProdutosLote.h"
#include "forms/produtos/SelAlteracaoProdutosLote.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverLoteQt = TDriverSemJanela;

// Goes from the form's control to the Qt widget drawn for it. The cast gives null for a widget
// that is not a button, which fails with the control's name.
void ClicaNoLote(TRenderizadorQtTeste& R, TCustomForm& F, const char* Nome) {
  auto* Botao = qobject_cast<QAbstractButton*>(R.Widget(*DriverLoteQt::Procura<TControl>(F, Nome)));
  ASSERT_NE(Botao, nullptr) << Nome;
  Botao->click();
}

// Moves the data set's current row, the one the next space key acts on.
void VaiParaNoLote(TAlteracaoProdutosLote& G, const char* Codigo) {
  ASSERT_TRUE(G.cdsAlteracaoProdutosLote.Locate("CODIGOPRODUTO", {TValor::Texto(Codigo)}, 0)) << Codigo;
}

}  // namespace

TEST(TelaAlteracaoProdutosLoteQt, MarcadaRecusadaESimplesEmPng) {
  // Qt reads this variable when its application object is created, so it is set before the
  // renderer exists.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  TRoteiroInteracao Roteiro;
  // The three products differ in their ICMS rate, 18, 0 and 12, under the same tax situation.
  Sessao.Executa({
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO,"
      " FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS, FK_ORIGEMMERCADORIA) values (9001, 1, '9001', 'Parafuso sextavado',"
      " 'PARAFUSO', 'S', 1, 18, 1)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO,"
      " FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS, FK_ORIGEMMERCADORIA) values (9002, 1, '9002', 'Arruela lisa',"
      " 'ARRUELA', 'S', 1, 0, 1)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO,"
      " FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS, FK_ORIGEMMERCADORIA) values (9003, 1, '9003', 'Porca sextavada',"
      " 'PORCA', 'S', 1, 12, 1)",
  });
  // The selection is opened but never shown: it only supplies the filters for the grid.
  std::unique_ptr<TTelaGenerica> Selecao(TelaDaClasse("TSelAlteracaoProdutosLote").Fabrica(nullptr));
  ASSERT_TRUE(Selecao->Abre(0));
  auto Grade = std::make_unique<TAlteracaoProdutosLote>(nullptr);
  TAlteracaoProdutosLote& G = *Grade;
  G.Abre(dynamic_cast<TSelAlteracaoProdutosLote&>(*Selecao).Filtros());
  G.Show();
  DriverLoteQt::Clica(*G.DBGAlteracaoProdutosLote);
  // Code 41 on the porca refuses its rate of 12; the marks then go to the arruela.
  VaiParaNoLote(G, "9003");
  DriverLoteQt::Pressiona(Teclas::VK_SPACE);
  // Queued before the click that opens the dialog, since that click does not return until the
  // dialog closes. The dialog's own event loop runs this, and by then it is the active form.
  QTimer::singleShot(0, [&] {
    TCustomForm* D = Screen().ActiveForm();
    ASSERT_NE(D, nullptr);
    DriverLoteQt::Clica(*DriverLoteQt::Procura<TControl>(*D, "CKAlteraSTIcms"));
    auto* Situacao = DriverLoteQt::Procura<TKvDbLookupComboBox>(*D, "DBLCFK_SITUACAOTRIBUTARIAICMS");
    ASSERT_NE(Situacao, nullptr);
    DriverLoteQt::Clica(*Situacao->Edit());
    DriverLoteQt::Digita("41");
    // Leaves the lookup, so that the typed code is taken before the confirmation.
    DriverLoteQt::Pressiona(Teclas::VK_TAB);
    ClicaNoLote(Renderizador, *D, "BtnConfirma");
  });
  DriverLoteQt::Clica(*G.BtnAlteraMarcados);
  VaiParaNoLote(G, "9003");
  // The error text on the row shows that the change was refused.
  ASSERT_FALSE(G.cdsAlteracaoProdutosLote.FieldByName("MsgErro").AsString().empty());
  // The grid is clicked again after the dialog so that the keys reach it. Space on the porca,
  // still marked, takes its mark off.
  DriverLoteQt::Clica(*G.DBGAlteracaoProdutosLote);
  DriverLoteQt::Pressiona(Teclas::VK_SPACE);
  VaiParaNoLote(G, "9002");
  DriverLoteQt::Pressiona(Teclas::VK_SPACE);
  ASSERT_EQ(G.cdsAlteracaoProdutosLote.FieldByName("CalcMarcado").AsString(), "X");
  // Rests on the plain row, so that neither the marked nor the refused row is drawn as the current
  // one.
  VaiParaNoLote(G, "9001");

  const std::string Arquivo = std::string(PASTA_SAIDA) + "/AlteracaoProdutosLote.png";
  // A picture left by an earlier run could otherwise pass the check below.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(G, Arquivo));
  // QImage is null when the file is missing or cannot be decoded.
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  // Drops the pending changes of the grid before it closes.
  G.cdsAlteracaoProdutosLote.CancelUpdates();
  G.Close();
}
