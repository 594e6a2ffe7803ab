// The quality inspection of an order over a real database, driven through
// its controls: the first visit's record with its measures, the second
// editing it, a measure marked later added, and the found values typed in
// the two-value dialog or left on its cancel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "forms/comum/Rotinas.h"
#include "forms/producao/CadControleQualidade.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Order 700 of MESA, whose measures ALTURA and LARGURA are marked for
// quality and PESO is not.
const std::vector<std::string> CadastroQualidade{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P01', 'MESA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'MESA', 'S')",
    "insert into MEDIDAS (PK, CODIGO, DESCRICAO, MEDIDOEM) values (1, 1, 'ALTURA', 'CM')",
    "insert into MEDIDAS (PK, CODIGO, DESCRICAO, MEDIDOEM) values (2, 2, 'LARGURA', 'CM')",
    "insert into MEDIDAS (PK, CODIGO, DESCRICAO, MEDIDOEM) values (3, 3, 'PESO', 'KG')",
    "insert into MEDIDASPRODUTO (PK, FK_MEDIDAS, FK_PRODUTOS, AVALIANAQUALIDADE, MINIMO, MAXIMO) values"
    " (11, 1, 21, 'S', 70, 75)",
    "insert into MEDIDASPRODUTO (PK, FK_MEDIDAS, FK_PRODUTOS, AVALIANAQUALIDADE, MINIMO, MAXIMO) values"
    " (12, 2, 21, 'S', 100, 110)",
    "insert into MEDIDASPRODUTO (PK, FK_MEDIDAS, FK_PRODUTOS, AVALIANAQUALIDADE) values (13, 3, 21, 'N')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (700, 1, 70, '2026-03-01', 31, 'MESA', 10, 1)"};

class ControleQualidadeTela : public ::testing::Test {
protected:
  ControleQualidadeTela() : Sessao("ADMINISTRADOR") {}
  void SetUp() override {
    Sessao.Executa(CadastroQualidade);
    KvAmbiente().PkGrupoEmpresas = 1;
  }
  std::unique_ptr<TCadControleQualidade> Abre() {
    std::unique_ptr<TCadControleQualidade> Tela(
        dynamic_cast<TCadControleQualidade*>(TelaDaClasse("TCadControleQualidade").Fabrica(nullptr)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    DigitaNoForm(*Tela, "DBLCFK_OrdemProducao", "70", "BtnPesquisa");
    Driver::Clica(ControleDoForm(*Tela, "BtnPesquisa"));
    return Tela;
  }
  // The measures as "name min max", in order.
  static std::vector<std::string> Linhas(TCadControleQualidade& Tela) {
    std::vector<std::string> L;
    TKvClientDataSet& M = Tela.Medidas();
    for (M.First(); !M.Eof(); M.Next())
      L.push_back(M.FieldByName("DESCRICAOMEDIDA").AsString() + " " + M.FieldByName("MINIMOENCONTRADO").AsString() +
                  " " + M.FieldByName("MAXIMOENCONTRADO").AsString());
    return L;
  }
  std::string Valor(const std::string& Sql) { return Sessao.Linhas(Sql).at(0).at(0); }
  // "Altera" on the current line, the dialog answered by Responde.
  void Altera(TCadControleQualidade& Tela, std::function<void(TCustomForm&)> Responde) {
    Janelas.QuandoAbrir(std::move(Responde));
    Driver::Clica(ControleDoForm(Tela, "BtnAltera"));
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The first visit makes the record (status 1, today) with a line per marked
// measure; the found values typed are saved; the second visit edits the
// same record and adds a measure marked since, its values empty; a
// cancelled dialog leaves the line.
TEST_F(ControleQualidadeTela, RegistroDaOrdemComMedidas) {
  {
    auto Tela = Abre();
    ASSERT_TRUE(Tela->Aberto());
    EXPECT_EQ(Tela->Registro().FieldByName("FK_STATUSCONTROLEQUALIDADE").AsInteger(), 1);
    EXPECT_EQ(Tela->Registro().FieldByName("DATA").AsDateTime(), Date());
    EXPECT_EQ(Linhas(*Tela), (std::vector<std::string>{"ALTURA  ", "LARGURA  "}));
    Tela->Medidas().First();
    Altera(*Tela, [](TCustomForm& F) {
      DigitaNoForm(F, "EdValor1", "71,5", "EdValor2");
      DigitaNoForm(F, "EdValor2", "74,25", "BtnConfirma");
      Driver::Clica(ControleDoForm(F, "BtnConfirma"));
    });
    Driver::Clica(ControleDoForm(*Tela, "BtnConfirma"));
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
    EXPECT_FALSE(Tela->Aberto());
  }
  EXPECT_EQ(Valor("select count(*) from CONTROLEQUALIDADE where FK_ORDEMPRODUCAO = 700"), "1");
  EXPECT_EQ(Valor("select count(*) from MEDIDASCONTROLEQUALIDADE"), "2");
  EXPECT_EQ(Valor("select cast(MINIMOENCONTRADO as varchar(20)) || ' ' || cast(MAXIMOENCONTRADO as varchar(20))"
                  " from MEDIDASCONTROLEQUALIDADE where FK_MEDIDAS = 1"),
            "71.500 74.250");
  Sessao.Executa({"update MEDIDASPRODUTO set AVALIANAQUALIDADE = 'S' where PK = 13"});
  auto Tela = Abre();
  EXPECT_NE(Tela->Registro().State(), TDataSetState::dsInsert);
  EXPECT_EQ(Linhas(*Tela).size(), 3u);
  EXPECT_EQ(Linhas(*Tela).back(), "PESO  ");
  Tela->Medidas().First();
  Altera(*Tela, [](TCustomForm& F) {
    DigitaNoForm(F, "EdValor1", "1", "EdValor2");
    Driver::Clica(ControleDoForm(F, "BtnCancela"));
  });
  EXPECT_EQ(Linhas(*Tela).front(), "ALTURA 71,5 74,25");
  Driver::Clica(ControleDoForm(*Tela, "BtnConfirma"));
  EXPECT_EQ(Valor("select count(*) from CONTROLEQUALIDADE"), "1");
  EXPECT_EQ(Valor("select count(*) from MEDIDASCONTROLEQUALIDADE"), "3");
}

// "Cancela" asks, and on "Sim" drops the record unsaved.
TEST_F(ControleQualidadeTela, CancelaSemGravar) {
  auto Tela = Abre();
  Roteiro.Responde("Sim");
  Driver::Clica(ControleDoForm(*Tela, "BtnCancela"));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Deseja cancelar Operação ?"});
  EXPECT_FALSE(Tela->Aberto());
  EXPECT_EQ(Valor("select count(*) from CONTROLEQUALIDADE"), "0");
}

// Opened by name with the order, as the order form's "Lança Qualidade"
// does: the record shows at once and the save closes the form.
TEST_F(ControleQualidadeTela, AbertaPelaRotinaComAOrdem) {
  bool Aberto = false, Fechou = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadControleQualidade&>(F);
    Aberto = Tela.Aberto();
    Driver::Clica(ControleDoForm(Tela, "BtnConfirma"));
    Fechou = Tela.ModalResult() != mrNone || !Tela.Visible();
  });
  AbreRotinaNomeada("AbreCadControleQualidade", nullptr, 700);
  EXPECT_TRUE(Aberto);
  EXPECT_TRUE(Fechou);
  EXPECT_EQ(Valor("select count(*) from MEDIDASCONTROLEQUALIDADE"), "2");
}

}  // namespace
