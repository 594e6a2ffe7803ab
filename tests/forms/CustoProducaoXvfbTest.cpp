// The monthly production cost walked on the Qt window over the
// demonstration data: the demonstration's order of 100 brackets posted as
// made today in 3 hours 20 minutes of its assembly phase (30,00 an hour),
// then "&Confirma" clicked on the current month; the end message shows and
// the bracket's cost row holds the direct phase cost, 100,00 over 100.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "tests/forms/TelasXvfb.h"

namespace {

// The message boxes that show, by their text, each closed with its button.
class TMensagensCustoXvfb {
public:
  TMensagensCustoXvfb() {
    QObject::connect(&FRelogio, &QTimer::timeout, &FRelogio, [this] { Fecha(); });
    FRelogio.start(50);
  }
  const std::vector<std::string>& Textos() const { return FTextos; }

private:
  void Fecha() {
    for (QWidget* J : QApplication::topLevelWidgets()) {
      const QString Titulo = J->windowTitle();
      if (!J->isVisible() || (Titulo != "Alerta" && Titulo != "Erro" && Titulo != QString::fromUtf8("Atenção")))
        continue;
      QPointer<QWidget> Janela(J);
      std::string Texto;
      for (QLabel* L : J->findChildren<QLabel*>())
        if (L->isVisible()) Texto += L->text().toStdString();
      FTextos.push_back(Texto);
      for (const char* Botao : {"Ok", "Não", "Cancela"})
        if (Janela && UsuarioQt::Responde(*Janela, QString::fromUtf8(Botao))) break;
    }
  }
  QTimer FRelogio;
  std::vector<std::string> FTextos;
};

class CustoProducaoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    ASSERT_FALSE(Tela.Tela().empty());
    Sessao.CarregaDemonstracao();
    Sessao.Executa({"insert into APONTAMENTOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAINICIO, HORAINICIO, DATATERMINO,"
                    " HORATERMINO, QUANTIDADEPRODUZIDA) select next value for G_APONTAMENTOPRODUCAO, F.PK,"
                    " current_date, '08:00', current_date, '11:20', 100 from FASESORDEMPRODUCAO F"
                    " join ORDEMPRODUCAO O on O.PK = F.FK_ORDEMPRODUCAO where O.FK_EMPRESAS = 1 and O.CODIGO = 1"});
  }
};

TEST_F(CustoProducaoXvfb, MesCorrenteDaDemonstracao) {
  TMensagensCustoXvfb Mensagens;
  auto Forma = Abre("TApuraCustoProducaoProduto");
  UsuarioQt::Fotografa(PASTA_SAIDA "/ApuraCustoProducaoProduto.png");
  UsuarioQt::Clica(Widget(*Forma, "BtnConfirma"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Mensagens.Textos().empty(); }));
  EXPECT_EQ(Mensagens.Textos(), std::vector<std::string>{"Processo finalizado."});
  EXPECT_EQ(Sessao.Valor("select P.CODIGOPRODUTO || ' ' || C.QUANTIDADEPRODUZIDA || ' ' || C.CUSTODIRETOFASE || ' ' ||"
                         " C.CUSTOMO || ' ' || C.CUSTOMP || ' ' || C.TOTALSEGUNDOSAPONTADOS || ' ' ||"
                         " iif(C.DATA = current_date - extract(day from current_date) + 1, 'mês', '?')"
                         " from CUSTOPRODUCAOPRODUTO C join PRODUTOS P on P.PK = C.FK_PRODUTOS"),
            "02.001.0001 100.000000 1.000000 0.000000 0.000000 12000 mês");
  Forma->Close();
}

}  // namespace
