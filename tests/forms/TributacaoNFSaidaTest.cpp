// The taxation dialog over an item of ITENSNOTAFISCALSAIDA read from a real
// database, driven headless by keys and clicks: the recalculation of the
// other edits when one is left, the write-back on "&Confirma", nothing
// written on "C&ancela", Esc or a view-only "Fechar", the silent run, the
// required combos and the services mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using TC = TControleTributacao;
using TG = TGrupoTributacao;

// Item 1: goods 1.000,00 with freight 50,00, 10 units, origin 0, ICMS CST 00
// at 18 %, IPI CST 50 at 10 %, PIS/COFINS CST 01 by percentage at 1,65 and 7,6;
// a company of normal regime selling to a final consumer (the IPI enters the
// ICMS base).
class TributacaoNFSaida : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update EMPRESAS set SIMPLESNACIONAL = 'N' where PK = 1",
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA,"
        " CASASDECIMAISVALORES) values (1, 1, 2, 2, 2)",
        "insert into ITENSNOTAFISCALSAIDA (PK, QUANTIDADEITEM, VALORTOTAL, FRETEPROPORCIONAL, FK_ORIGEMMERCADORIA,"
        " FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS, FK_SITUACAOTRIBUTARIAIPI, FK_ENQUADRAMENTOIPI, ALIQUOTAIPI,"
        " FK_TIPOCALCULOPISCOFINS, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS, ALIQUOTAPIS,"
        " ALIQUOTACOFINS) values (1, 10, 1000, 50, 1, 1, 18, 1, 999, 10, 1, 1, 1, 1.65, 7.6)",
    });
    RecarregaConfiguracaoLoja();
  }

  // The caller's items dataset on item 1, editing unless view-only.
  void AbreItem(bool Editando = true) {
    Sessao.LeDataSet(Itens, "select * from ITENSNOTAFISCALSAIDA where PK = 1");
    if (Editando) Itens.Edit();
  }

  TArgumentosTributacaoNFSaida Argumentos() {
    TArgumentosTributacao Operacao;
    Operacao.Quantidade = 10;
    Operacao.ValorMercadoria = 1000;
    Operacao.IpiNaBaseIcms = true;
    return {.Operacao = Operacao, .Campos = CamposTributacaoNFSaida(Itens)};
  }

  std::string Campo(const char* Nome) const { return Itens.FieldByName(Nome).AsString(); }

  static TWinControl& Controle(TTributacaoNFSaida& F, TC C) { return F.Controle(C); }
  static std::string Texto(TTributacaoNFSaida& F, TC C) {
    return Utf8::Apara(static_cast<TEdit&>(F.Controle(C)).Text());
  }
  // The combo's code typed in its box.
  static TEdit& EditCombo(TTributacaoNFSaida& F, TC C) {
    return *static_cast<TKvDbLookupComboBox&>(F.Controle(C)).Edit();
  }

  // A combo's code erased from its end, the new one typed, and Tab.
  static void TrocaCodigo(TEdit& Codigo, const std::string& Novo) {
    Driver::Clica(Codigo);
    Driver::Pressiona(Teclas::VK_END);
    for (size_t I = Codigo.Text().size(); I > 0; --I) Driver::Pressiona(Teclas::VK_BACK);
    Driver::Digita(Novo);
    Driver::Pressiona(Teclas::VK_TAB);
  }

  // Clicked, the value typed over the selected number, and Tab.
  static void Digita(TTributacaoNFSaida& F, TC C, const std::string& Valor) {
    Driver::Clica(F.Controle(C));
    Driver::Digita(Valor);
    Driver::Pressiona(Teclas::VK_TAB);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TKvClientDataSet Itens;
};

// The opening recalculation, then a rate typed and left recalculates the
// edits that depend on it; "&Confirma" writes them into the caller's item,
// with the normal company's Simples situation (CSOSN 400).
TEST_F(TributacaoNFSaida, EditsRecalculadosEConfirmados) {
  AbreItem();
  std::vector<std::string> Abertura, AposIpi, AposIcms;
  const auto Valores = [](TTributacaoNFSaida& F) {
    std::vector<std::string> V;
    for (TC C : {TC::ENValorIpi, TC::ENBaseCalcIcms, TC::ENValorIcms, TC::ENValorPis, TC::ENValorCofins})
      V.push_back(Texto(F, C));
    return V;
  };
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TTributacaoNFSaida&>(Form);
    EXPECT_EQ(F.Caption(), "Tributação da Nota Fiscal");
    EXPECT_EQ(F.ActiveControl(), F.BtnConfirma);
    EXPECT_TRUE(F.BtnForcaRecalculo->Visible());
    EXPECT_EQ(F.BtnCancela->Caption(), "C&ancela");
    EXPECT_EQ(Texto(F, TC::ENValorTotal), "1.050,00");
    Abertura = Valores(F);
    Digita(F, TC::ENAliquotaIPI, "5");
    AposIpi = Valores(F);
    Digita(F, TC::ENAliquotaICMS, "12");
    AposIcms = Valores(F);
    Driver::Clica(*F.BtnConfirma);
  });
  AbreTributacaoNFSaida(nullptr, false, false, Argumentos());
  EXPECT_EQ(Abertura, (std::vector<std::string>{"100,00", "1.150,00", "207,00", "16,50", "76,00"}));
  EXPECT_EQ(AposIpi, (std::vector<std::string>{"50,00", "1.100,00", "198,00", "16,50", "76,00"}));
  EXPECT_EQ(AposIcms, (std::vector<std::string>{"50,00", "1.100,00", "132,00", "16,50", "76,00"}));
  EXPECT_EQ(Itens.State(), TDataSetState::dsEdit);
  for (const auto& [Nome, Valor] : std::vector<std::pair<const char*, double>>{{"ALIQUOTAIPI", 5},
                                                                               {"VALORIPI", 50},
                                                                               {"BASEIPI", 1000},
                                                                               {"BASEICMS", 1100},
                                                                               {"ALIQUOTAICMS", 12},
                                                                               {"VALORICMS", 132},
                                                                               {"BASEPIS", 1000},
                                                                               {"VALORPIS", 16.5},
                                                                               {"VALORCOFINS", 76},
                                                                               {"FRETEPROPORCIONAL", 50}}) {
    SCOPED_TRACE(Nome);
    EXPECT_DOUBLE_EQ(Itens.FieldByName(Nome).AsFloat(), Valor);
  }
  EXPECT_EQ(Campo("FK_SITUACAOTRIBUTARIASIMPLES"), "400");
  EXPECT_EQ(Campo("FK_SITUACAOTRIBUTARIAICMS"), "1");
  EXPECT_EQ(Campo("FK_ENQUADRAMENTOIPI"), "999");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// "C&ancela" and Esc leave the item as it was but for the Simples situation
// written at once on opening; view-only shows the stored values with every
// control disabled, no Confirma nor "Força Recalculo", and "Fechar".
TEST_F(TributacaoNFSaida, CanceladaOuConsultaNaoEscreve) {
  const struct {
    const char* Nome;
    bool Consulta, PorEsc;
  } Casos[] = {{"cancela", false, false}, {"Esc", false, true}, {"consulta", true, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Sessao.Executa(
        {"update ITENSNOTAFISCALSAIDA set BASEICMS = 321, VALORICMS = 0, VALORIPI = 55,"
         " FK_SITUACAOTRIBUTARIASIMPLES = null where PK = 1"});
    AbreItem(!C.Consulta);
    std::string BaseIcms, Ipi;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TTributacaoNFSaida&>(Form);
      EXPECT_EQ(F.BtnConfirma->Visible(), !C.Consulta);
      EXPECT_EQ(F.BtnForcaRecalculo->Visible(), !C.Consulta);
      EXPECT_EQ(F.BtnCancela->Caption(), C.Consulta ? "Fechar" : "C&ancela");
      EXPECT_TRUE(F.BtnCancela->Enabled());
      EXPECT_EQ(F.ActiveControl(), C.Consulta ? F.BtnCancela : F.BtnConfirma);
      EXPECT_EQ(Controle(F, TC::ENAliquotaICMS).Enabled(), !C.Consulta);
      EXPECT_EQ(EditCombo(F, TC::DBLCBSituacaoTributariaPis).Enabled(), !C.Consulta);
      EXPECT_TRUE(F.Grupo(TG::Icms).Enabled());
      BaseIcms = Texto(F, TC::ENBaseCalcIcms);
      Ipi = Texto(F, TC::ENValorIpi);
      if (!C.Consulta) Digita(F, TC::ENAliquotaICMS, "7");
      if (C.PorEsc)
        Driver::Pressiona(Teclas::VK_ESCAPE);
      else
        Driver::Clica(*F.BtnCancela);
    });
    AbreTributacaoNFSaida(nullptr, false, C.Consulta, Argumentos());
    EXPECT_EQ(BaseIcms, C.Consulta ? "321,00" : "1.150,00");
    EXPECT_EQ(Ipi, C.Consulta ? "55,00" : "100,00");
    EXPECT_EQ(Campo("BASEICMS"), "321");
    EXPECT_EQ(Campo("ALIQUOTAICMS"), "18");
    EXPECT_EQ(Campo("VALORIPI"), "55");
    EXPECT_EQ(Campo("FK_SITUACAOTRIBUTARIASIMPLES"), C.Consulta ? "" : "400");
    EXPECT_EQ(Itens.State(), C.Consulta ? TDataSetState::dsBrowse : TDataSetState::dsEdit);
  }
}

// Without the window: written back at once; without automatic
// recalculation only the groups whose value is 0 are recalculated.
TEST_F(TributacaoNFSaida, SilenciosaEscreveSemJanela) {
  Sessao.Executa(
      {"update ITENSNOTAFISCALSAIDA set BASEIPI = 1000, VALORIPI = 55, BASEICMS = 321, VALORICMS = 0"
       " where PK = 1"});
  AbreItem(false);
  TArgumentosTributacaoNFSaida A = Argumentos();
  A.Operacao.Exibe = false;
  A.Operacao.RecalculoAutomaticoImpostos = "N";
  AbreTributacaoNFSaida(nullptr, false, false, A);
  EXPECT_TRUE(Janelas.Mostrados().empty());
  EXPECT_EQ(Itens.State(), TDataSetState::dsEdit);
  EXPECT_EQ(Campo("VALORIPI"), "55");
  EXPECT_EQ(Campo("BASEICMS"), "1105");
  EXPECT_EQ(Campo("VALORICMS"), "198,9");
  EXPECT_EQ(Campo("FK_SITUACAOTRIBUTARIASIMPLES"), "400");
}

// "&Confirma" with the PIS situation empty: the required message, the
// dialog stays with the focus on that combo; the situation typed, the
// PIS is calculated and the dialog confirms.
TEST_F(TributacaoNFSaida, SituacaoObrigatoriaMantemODialogo) {
  Sessao.Executa({"update ITENSNOTAFISCALSAIDA set FK_SITUACAOTRIBUTARIAPIS = null where PK = 1"});
  AbreItem();
  bool Aberto = false;
  std::string PisAntes, PisDepois;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TTributacaoNFSaida&>(Form);
    PisAntes = Texto(F, TC::ENValorPis);
    Driver::Clica(*F.BtnConfirma);
    Aberto = F.ModalResult() == 0;
    EXPECT_EQ(F.ActiveControl(), &Controle(F, TC::DBLCBSituacaoTributariaPis));
    Driver::Clica(EditCombo(F, TC::DBLCBSituacaoTributariaPis));
    Driver::Digita("01");
    Driver::Pressiona(Teclas::VK_TAB);
    PisDepois = Texto(F, TC::ENValorPis);
    Driver::Clica(*F.BtnConfirma);
  });
  AbreTributacaoNFSaida(nullptr, false, false, Argumentos());
  EXPECT_TRUE(Aberto);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Campo de preenchimento Obrigatório."});
  EXPECT_EQ(PisAntes, "0,00");
  EXPECT_EQ(PisDepois, "16,50");
  EXPECT_EQ(Campo("FK_SITUACAOTRIBUTARIAPIS"), "1");
  EXPECT_EQ(Campo("VALORPIS"), "16,5");
}

// An enquadramento whose group does not fit the IPI situation is refused
// on leaving its combo and keeps the focus; after the IPI situation of its
// group it is accepted and written back.
TEST_F(TributacaoNFSaida, EnquadramentoIncompativelRecusado) {
  Sessao.Executa(
      {"insert into ENQUADRAMENTOIPI (PK, CODIGO, GRUPOCST, DESCRICAO) values (301, 301, 'Imunidade',"
       " 'Imune')"});
  AbreItem();
  bool Recusado = false;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TTributacaoNFSaida&>(Form);
    TEdit& Enquadramento = EditCombo(F, TC::DBLCBEnquadramentoIPI);
    TrocaCodigo(Enquadramento, "301");
    Recusado = F.ControleFocado() == &Enquadramento;
    TrocaCodigo(Enquadramento, "999");
    TrocaCodigo(EditCombo(F, TC::DBLCBSituacaoTributariaIpi), "4");
    TrocaCodigo(Enquadramento, "301");
    Driver::Clica(*F.BtnConfirma);
  });
  AbreTributacaoNFSaida(nullptr, false, false, Argumentos());
  EXPECT_TRUE(Recusado);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{TTributacaoDialogo::MensagemEnquadramentoIncompativel});
  EXPECT_EQ(Campo("FK_ENQUADRAMENTOIPI"), "301");
  EXPECT_EQ(Campo("FK_SITUACAOTRIBUTARIAIPI"), "5");
  EXPECT_EQ(Campo("VALORIPI"), "0");
}

// A caller without the AFRMM field: the edit is not filled and nothing is
// written into the item's AFRMM.
TEST_F(TributacaoNFSaida, AFRMMSoQuandoDado) {
  Sessao.Executa({"update ITENSNOTAFISCALSAIDA set VALORAFRMM = 250 where PK = 1"});
  for (const bool ComAFRMM : {true, false}) {
    SCOPED_TRACE(ComAFRMM);
    AbreItem();
    TArgumentosTributacaoNFSaida A = Argumentos();
    A.Campos.ValorAFRMM = ComAFRMM ? &Itens.FieldByName("VALORAFRMM") : nullptr;
    std::string Mostrado;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TTributacaoNFSaida&>(Form);
      Mostrado = Texto(F, TC::ENValorAFRMM);
      Driver::Clica(*F.BtnConfirma);
    });
    AbreTributacaoNFSaida(nullptr, false, false, A);
    EXPECT_EQ(Mostrado, ComAFRMM ? "250,00" : "0,00");
    EXPECT_EQ(Campo("VALORAFRMM"), "250");
    EXPECT_EQ(Campo("VALORICMS"), "207");
  }
}

// Services mode: the goods-only groups hidden, the ICMS group only when the
// operation calculates ICMS and 60 pixels lower, the dialog as tall as the
// PIS/COFINS group and 55.
TEST_F(TributacaoNFSaida, ModoServico) {
  for (const bool CalculaIcms : {true, false}) {
    SCOPED_TRACE(CalculaIcms);
    AbreItem();
    TArgumentosTributacaoNFSaida A = Argumentos();
    A.Operacao.CalculaIcms = CalculaIcms;
    int TopoIcms = 0, TopoIcmsEfetivo = 0;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TTributacaoNFSaida&>(Form);
      for (TG G : {TG::Valores, TG::OrigemImportacao, TG::Ipi, TG::STAnterior, TG::IcmsST, TG::SimplesCredito}) {
        SCOPED_TRACE(static_cast<int>(G));
        EXPECT_FALSE(F.Grupo(G).Visible());
      }
      EXPECT_EQ(F.Grupo(TG::Icms).Visible(), CalculaIcms);
      EXPECT_TRUE(F.GBPisCofins->Visible());
      EXPECT_EQ(F.ClientHeight(), F.GBPisCofins->Height() + 55);
      TopoIcms = F.Grupo(TG::Icms).Top();
      TopoIcmsEfetivo = F.Grupo(TG::IcmsEfetivo).Top();
      Driver::Clica(*F.BtnConfirma);
    });
    AbreTributacaoNFSaida(nullptr, true, false, A);
    if (CalculaIcms) {
      EXPECT_EQ(TopoIcms, TopoIcmsEfetivo + 60);
    }
    EXPECT_EQ(Campo("VALORPIS"), "16,5");
  }
}

// The item's IBS, CBS and IS as its save stored them are shown, read only:
// 1.050,00 less ICMS 189,00, PIS 16,50 and COFINS 76,00 is a base of 768,50,
// IBS 0,1 % 0,77 and CBS 0,9 % 6,92. Items without those columns hide the group.
TEST_F(TributacaoNFSaida, TributosDaReformaSoParaVer) {
  Sessao.Executa(
      {"update ITENSNOTAFISCALSAIDA set CSTIBSCBS = '000', CCLASSTRIB = '000001', BASEIBSCBS = 768.5,"
       " ALIQUOTAIBSUF = 0.1, VALORIBSUF = 0.77, ALIQUOTAIBSMUN = 0, VALORIBSMUN = 0, ALIQUOTACBS = 0.9,"
       " VALORCBS = 6.92, VALORIBS = 0.77 where PK = 1"});
  // Only the dialog's own columns.
  const std::string SemReforma =
      "select PK, "
#define CAMPO(Nome) #Nome ", "
#include "forms/faturamento/CamposTributacaoNFSaida.def"
#undef CAMPO
      "VALORAFRMM from ITENSNOTAFISCALSAIDA where PK = 1";
  const struct {
    std::string Select;
    bool Visivel;
  } Casos[] = {{"select * from ITENSNOTAFISCALSAIDA where PK = 1", true}, {SemReforma, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Visivel);
    TKvClientDataSet Linha;
    Sessao.LeDataSet(Linha, C.Select);
    std::vector<std::string> Textos;
    bool Visivel = !C.Visivel, SoLeitura = false;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TTributacaoNFSaida&>(Form);
      Visivel = F.GBReforma->Visible();
      for (const char* Nome : {"EDCSTIBSCBS", "EDCCLASSTRIB", "EDBASEIBSCBS", "EDALIQUOTAIBSUF", "EDVALORIBSUF",
                               "EDALIQUOTACBS", "EDVALORCBS", "EDVALORIBS", "EDPERCDIFERIMENTO"}) {
        auto* E = Driver::Procura<TEdit>(F, Nome);
        ASSERT_NE(E, nullptr) << Nome;
        Textos.push_back(E->Text());
        SoLeitura = E->ReadOnly() && !E->TabStop();
      }
      Driver::Clica(*F.BtnCancela);
    });
    AbreTributacaoNFSaida(nullptr, false, true, {.Campos = CamposTributacaoNFSaida(Linha)});
    EXPECT_EQ(Visivel, C.Visivel);
    EXPECT_TRUE(SoLeitura);
    if (C.Visivel) {
      EXPECT_EQ(Textos,
                (std::vector<std::string>{"000", "000001", "768,50", "0,1000", "0,77", "0,9000", "6,92", "0,77", ""}));
    }
  }
}

}  // namespace
