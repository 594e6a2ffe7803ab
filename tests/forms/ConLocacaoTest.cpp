// The rentals near their end over a real database, driven by keys and
// clicks: the selection opened with the store's days before the end sets
// the last end date and disables it, and the query lists the company's
// rentals of the renewal status chosen, by days to their end, each with
// its items.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverConLocacao = TDriverSemJanela;

// Customer 10; rentals of company 1 and status 1: code 1 ending in 10 days
// (2 x 150.00), code 2 in 20, code 3 ended 7 days ago (a concrete mixer);
// code 4 of company 2 and code 5 of status 2 end in 5 and 3 days.
const std::vector<std::string> LocacoesPerto{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
    "update CONFIGURACAOLOJA set DIASALERTAFINALLOCACAO = 15 where FK_EMPRESAS = 1",
    "update or insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CONSTRUTORA', 'S', 1)",
    "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO)"
    " values (1, 1, 10, 1, current_date - 50, current_date + 10, 1)",
    "insert into ITENSLOCACAO (PK, FK_LOCACAO, DESCRICAO, QUANTIDADE, VALORUNITARIO) values (1, 1, 'ANDAIME', 2, 150)",
    "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO)"
    " values (2, 1, 10, 2, current_date - 40, current_date + 20, 1)",
    "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO)"
    " values (3, 1, 10, 3, current_date - 30, current_date - 7, 1)",
    "insert into ITENSLOCACAO (PK, FK_LOCACAO, DESCRICAO, QUANTIDADE, VALORUNITARIO)"
    " values (3, 3, 'BETONEIRA 400 L', 1, 1234.5)",
    "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO)"
    " values (4, 2, 10, 4, current_date - 30, current_date + 5, 1)",
    "insert into LOCACAO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAINICIO, DATATERMINO, FK_STATUSRENOVACAO)"
    " values (5, 1, 10, 5, current_date - 30, current_date + 3, 2)"};

std::string DataTexto(int Dias) { return FormatDateTime("dd/mm/yyyy", Date() + Dias); }

class ConLocacao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(LocacoesPerto);
    RecarregaConfiguracaoLoja();
  }

  struct TResultado {
    std::string FinalTermino;
    bool FinalHabilitado = true;
    std::vector<std::string> Locacoes;  // code:days
    std::string Itens;                  // of the first row
  };

  // The selection opened with the days, Digita typing on it, then "&Consulta".
  TResultado Consulta(int Dias, const std::function<void(TCustomForm&)>& Digita = {}) {
    TResultado R;
    Janelas.QuandoAbrir([&](TCustomForm& Sel) {
      if (Digita) Digita(Sel);
      TWinControl& Final = ControleDoForm(Sel, "DBEDTerminoFinal");
      R.FinalHabilitado = Final.Enabled();
      R.FinalTermino = dynamic_cast<TCustomEdit&>(Final).Text();
      Janelas.QuandoAbrir([](TCustomForm& Espera) {
        if (auto* Timer = DriverConLocacao::Procura<TTimer>(Espera, "Timer")) Timer->Dispara();
      });
      Janelas.QuandoAbrir([&](TCustomForm& Con) {
        auto& T = dynamic_cast<TTelaGenerica&>(Con);
        TKvClientDataSet& D = T.DataSet();
        for (D.First(); !D.Eof(); D.Next())
          R.Locacoes.push_back(D.FieldByName("CODLOCACAO").AsString() + ":" + D.FieldByName("CalcDias").AsString());
        D.First();
        TClientDataSet& Itens = *DriverConLocacao::Procura<TKvDbGrid>(Con, "GrdConsultaItensLocacao")->DataSource()->DataSet();
        for (Itens.First(); Itens.Active() && !Itens.Eof(); Itens.Next())
          R.Itens += Itens.FieldByName("DESCRICAO").AsString() + " " + Itens.FieldByName("ValorTotal").DisplayText() + ";";
        DriverConLocacao::Pressiona(Teclas::VK_ESCAPE);
      });
      DriverConLocacao::Clica(ControleDoForm(Sel, "BtnConfirma"));
      Sel.Close();
    });
    AbreRotinaNomeada("AbreSelConLocacao", nullptr, {TValorRotina(Dias)});
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// As the menu opens it, with the store's 15 days: the rental ending in 10
// days is listed with them, the one ending in 20 is not, the one ended a
// week ago comes first.
TEST_F(ConLocacao, DiasDaLojaListamAsProximasDoTermino) {
  const TResultado R = Consulta(CampoConfiguracaoLoja("DiasAlertaFinalLocacao").AsInteger());
  EXPECT_FALSE(R.FinalHabilitado);
  EXPECT_EQ(R.FinalTermino, DataTexto(15));
  EXPECT_EQ(R.Locacoes, (std::vector<std::string>{"3:-7", "1:10"}));
  EXPECT_EQ(R.Itens, "BETONEIRA 400 L 1234,50;");
}

TEST_F(ConLocacao, FiltrosDaSelecao) {
  const struct {
    const char* Caso;
    int Dias;
    std::function<void(TCustomForm&)> Digita;
    bool FinalHabilitado;
    std::string FinalTermino;
    std::vector<std::string> Locacoes;
  } Casos[] = {
      {"30 dias, sem término inicial: a encerrada no topo", 30, {}, false, DataTexto(30), {"3:-7", "1:10", "2:20"}},
      {"30 dias desde hoje", 30,
       [](TCustomForm& F) { DigitaNoForm(F, "DBEDTerminoInicial", DataTexto(0), "DBEDDescricaoProduto"); }, false,
       DataTexto(30), {"1:10", "2:20"}},
      {"sem dias: término final editável e vazio", 0, {}, true, "  /  /    ", {"3:-7", "1:10", "2:20"}},
      {"descrição em minúsculas", 0,
       [](TCustomForm& F) { DigitaNoForm(F, "DBEDDescricaoProduto", "betoneira", "DBEDDias"); }, true, "  /  /    ", {"3:-7"}},
      {"dias digitados", 0, [](TCustomForm& F) { DigitaNoForm(F, "DBEDDias", "12", "DBEDDescricaoProduto"); }, false,
       DataTexto(12), {"3:-7", "1:10"}},
      {"dias apagados", 15, [](TCustomForm& F) { DigitaNoForm(F, "DBEDDias", "0", "DBEDDescricaoProduto"); }, true,
       DataTexto(15), {"3:-7", "1:10"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const TResultado R = Consulta(C.Dias, C.Digita);
    EXPECT_EQ(R.FinalHabilitado, C.FinalHabilitado);
    EXPECT_EQ(R.FinalTermino, C.FinalTermino);
    EXPECT_EQ(R.Locacoes, C.Locacoes);
  }
}

}  // namespace
