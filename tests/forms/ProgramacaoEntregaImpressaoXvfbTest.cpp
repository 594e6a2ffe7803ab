// The delivery schedule printed on the Qt windows over the demonstration
// data as it is made: a schedule written for the demonstration's truck and
// customer 1 with 15 of the open order's first item and 3 "Palete" volumes;
// its "Imprime" opens the report selection on its code, the built-in
// layout typed and printed into a PDF listing the item and the volumes.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/vendas/SelRelProgramacaoEntrega.h"
#include "tests/forms/ImpressaoXvfb.h"

namespace {

class ProgramacaoEntregaImpressaoXvfb : public TImpressaoXvfb {};

TEST_F(ProgramacaoEntregaImpressaoXvfb, ImpressaDaProgramacaoDaDemonstracao) {
  RecarregaConfiguracaoLoja();
  const std::string Pedido = Sessao.Valor(
      "select NUMEROPEDIDOVENDA from PEDIDOVENDA where FK_EMPRESAS = 1 and REFERENCIA = 'Reforma da loja'");
  Sessao.Executa(
      {"insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA, FK_VEICULOS) select 9001, 1, 77, '2027-01-04',"
       " PK from VEICULOS where PLACA = 'BRA2E19'",
       "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES) select 9002, 9001, E.PK from ENTIDADES E"
       " where E.CODIGO = 1 and E.CLIENTE = 'S'",
       "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) select first 1 9003, 9002, EP.PK,"
       " 15 from ENTREGAPEDIDOVENDA EP join ITENSPEDIDOVENDA I on I.PK = EP.FK_ITENSPEDIDOVENDA join PEDIDOVENDA P on"
       " P.PK = I.FK_PEDIDOVENDA where P.FK_EMPRESAS = 1 and P.REFERENCIA = 'Reforma da loja' order by I.CODIGOITEM,"
       " EP.CODIGOENTREGA",
       "insert into VOLUMESENTREGA (PK, FK_ENTREGAS, FK_TIPOEMBALAGEM, QUANTIDADE) select 9004, 9002, PK, 3"
       " from TIPOEMBALAGEM where CODIGO = 2"});
  const DefinicaoTela& D = TelaDaClasse("TCadProgramacaoEntrega");
  std::unique_ptr<TTelaGenerica> Forma(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
  ASSERT_TRUE(Forma->Abre(9001));
  Forma->Show();
  ASSERT_TRUE(UsuarioQt::Espera([] { return UsuarioQt::Foco() != nullptr; }));
  std::string Faixa, Texto;
  bool Fechou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Seleção para Relatório de Programação de Entrega"); },
      [&](QWidget&) {
        auto* S = dynamic_cast<TSelRelProgramacaoEntrega*>(Screen().ActiveForm());
        ASSERT_NE(S, nullptr);
        Faixa = S->DbLCBCodigoInicial->LeText() + " a " + S->DbLCBCodigoFinal->LeText();
        Preenche(*S->DBLCConfiguracao, "179");
        Texto = ImprimeEmPdf(*S->BtnImprime, Pasta / "programacao.pdf");
        UsuarioQt::Clica(Widget(*S->BtnCancela));
        Fechou = UsuarioQt::Espera([&] { return S->ModalResult() != mrNone; });
      });
  UsuarioQt::Clica(Widget(*dynamic_cast<TControl*>(Forma->FindComponent("BtnImprime"))));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Fechou; }, 30000));
  EXPECT_EQ(Faixa, "77 a 77");
  // The page's words, one space apart: the item and the volume lines.
  std::string Linhas;
  for (const char C : Texto)
    if (!(C == ' ' && (Linhas.empty() || Linhas.back() == ' ' || Linhas.back() == '\n'))) Linhas += C;
  for (const std::string& Linha : {"77 04/01/27 BRA2E19 Construtora Horizo Item " + Pedido + " Parafuso sexta 15,00\n",
                                   std::string("77 04/01/27 BRA2E19 Construtora Horizo Volume Palete 3,00\n")})
    EXPECT_NE(Linhas.find(Linha), std::string::npos) << Linha << "\n" << Texto;
  Forma->Close();
}

}  // namespace
