// The detail toolbar on a form of report layouts whose areas are items of the
// layout and whose fields are items of an area, against a real server on
// 127.0.0.1: numbering and order of the items, the save point, repeated
// items, the pending-changes question and the master's keys.
#include "Lib/controls/CLibToolBarDetalhe.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/Lib/controls/TelaRegiaoTeste.h"

namespace {

using Driver = TDriverSemJanela;

template <class T>
T* Cria(TComponent* Dono, TWinControl* Pai, const char* Nome) {
  auto* C = new T(Dono);
  C->SetName(Nome);
  C->SetParent(Pai);
  return C;
}

template <class T>
T* CriaEdit(TForm& Form, TWinControl* Pai, const char* Nome, TDataSource& Fonte, const char* Campo, int Topo) {
  auto* E = Cria<T>(&Form, Pai, Nome);
  E->SetBounds(100, Topo, 120, 22);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  return E;
}

// The layouts form: the master toolbar over dspCadConfigRelatorios, the
// areas (numbered by CODIGO, keyed by FK_TIPOAREARELATORIO) in a detail
// group box, and inside it the fields of the current area.
struct TTelaLayouts {
  explicit TTelaLayouts(TServidorRegiao& Servidor) {
    Form.SetName("CadConfigRelatorios");
    Form.SetCaption("Layouts");
    Form.SetClientWidth(640);
    Form.SetClientHeight(480);
    cdsLayout.RemoteServer = &Servidor.Biblioteca;
    cdsLayout.ProviderName = "dspCadConfigRelatorios";
    cdsLayout.FetchParams();
    Barra = Cria<TKvToolBar>(&Form, &Form, "KvToolBar");
    Barra->SetBounds(0, 0, 640, 35);
    BtnGrava = Cria<TBtnGrava>(&Form, Barra, "BtnGrava");
    BtnCancela = Cria<TBtnCancela>(&Form, Barra, "BtnCancela");
    BtnAltera = Cria<TBtnAltera>(&Form, Barra, "BtnAltera");
    PanelDados = Cria<TPanel>(&Form, &Form, "PanelDados");
    PanelDados->SetBounds(0, 35, 640, 445);
    CriaEdit<TKvDbEditChar>(Form, PanelDados, "DbEDescricao", dsLayout, "DESCRICAO", 8);

    GbAreas = Cria<TKvGroupBoxDetalhe>(&Form, PanelDados, "GbAreas");
    GbAreas->SetCaption("Áreas");
    GbAreas->SetBounds(0, 40, 640, 400);
    DbECodigoArea = CriaEdit<TKvDbEditNum>(Form, GbAreas, "DbECodigoArea", dsAreas, "CODIGO", 20);
    DbETipoArea = CriaEdit<TKvDbEditNum>(Form, GbAreas, "DbETipoArea", dsAreas, "FK_TIPOAREARELATORIO", 50);
    CriaEdit<TKvDbEditNum>(Form, GbAreas, "DbEAltura", dsAreas, "ALTURALINHA", 80);
    Areas = Cria<TKvToolBarDetalhe>(&Form, GbAreas, "TbAreas");
    Areas->SetBounds(400, 20, 190, 30);
    CriaBotoes(Areas, "Areas");
    Areas->SetDataSet(&cdsAreas);
    Areas->SetFieldCodigoItem("CODIGO");
    Areas->SetGenerator("G_AREASRELATORIO");
    Areas->SetToolBarMaster(Barra);
    Areas->SetCampoChave(DbETipoArea);

    GbCampos = Cria<TKvGroupBoxDetalhe>(&Form, GbAreas, "GbCampos");
    GbCampos->SetCaption("Campos");
    GbCampos->SetBounds(0, 120, 640, 200);
    CriaEdit<TKvDbEditChar>(Form, GbCampos, "DbENomeCampo", dsCampos, "NOMECAMPO", 20);
    Campos = Cria<TKvToolBarDetalhe>(&Form, GbCampos, "TbCampos");
    Campos->SetDesigning(tbVertical);
    Campos->SetBounds(400, 20, 30, 190);
    CriaBotoes(Campos, "Campos");
    Campos->SetDataSet(&cdsCampos);
    Campos->SetGenerator("G_CAMPOSRELATORIO");
    Campos->SetToolBarMaster(Areas);

    Barra->SetDataSet(&cdsLayout);
    Barra->SetPanelDados(PanelDados);
  }
  ~TTelaLayouts() {
    while (!Form.Components().empty()) delete Form.Components().back();
  }
  void CriaBotoes(TKvToolBarDetalhe* Destino, const std::string& Sufixo) {
    Cria<TBtnGravaDetalhe>(&Form, Destino, ("BtnGrava" + Sufixo).c_str());
    Cria<TBtnCancelaDetalhe>(&Form, Destino, ("BtnCancela" + Sufixo).c_str());
    Cria<TBtnInclueDetalhe>(&Form, Destino, ("BtnInclue" + Sufixo).c_str());
    Cria<TBtnAlteraDetalhe>(&Form, Destino, ("BtnAltera" + Sufixo).c_str());
    Cria<TBtnExclueDetalhe>(&Form, Destino, ("BtnExclue" + Sufixo).c_str());
    Cria<TBtnPrimeiroDetalhe>(&Form, Destino, ("BtnPrimeiro" + Sufixo).c_str());
    Cria<TBtnAnteriorDetalhe>(&Form, Destino, ("BtnAnterior" + Sufixo).c_str());
    Cria<TBtnPosteriorDetalhe>(&Form, Destino, ("BtnPosterior" + Sufixo).c_str());
    Cria<TBtnUltimoDetalhe>(&Form, Destino, ("BtnUltimo" + Sufixo).c_str());
  }
  // Opens the layout, shows the form and edits the layout with its items
  // linked (a reload of the layout unlinks them).
  void AbreEmEdicao() {
    ASSERT_TRUE(Barra->AbreDados(3, 1, false));
    Form.Show();
    BtnAltera->Click();
    ASSERT_EQ(Barra->Modo(), 2);
    cdsAreas.SetDataSetField(&cdsLayout.FieldByName("qAreasRelatorio"));
    cdsCampos.SetDataSetField(&cdsAreas.FieldByName("qCamposRelatorio"));
    Barra->DetalhesModoConsulta();
  }
  // (ALTURALINHA, CODIGO) of the areas in CODIGO order.
  std::vector<std::pair<int, int>> Itens() {
    std::vector<std::pair<int, int>> R;
    const std::string Indice = cdsAreas.IndexFieldNames();
    cdsAreas.SetIndexFieldNames("CODIGO");
    for (int I = 1; I <= cdsAreas.RecordCount(); ++I)
      cdsAreas.LeRegistro(I, [&] {
        R.push_back({cdsAreas.FieldByName("ALTURALINHA").AsInteger(), cdsAreas.FieldByName("CODIGO").AsInteger()});
      });
    cdsAreas.SetIndexFieldNames(Indice);
    return R;
  }
  void VaiParaArea(int Codigo) {
    ASSERT_TRUE(cdsAreas.Locate("CODIGO", {TValor::Inteiro32(Codigo)}, 0));
  }

  TForm Form{nullptr};
  TKvClientDataSet cdsLayout, cdsAreas, cdsCampos;
  TDataSource dsLayout{&cdsLayout}, dsAreas{&cdsAreas}, dsCampos{&cdsCampos};
  TKvToolBar* Barra;
  TBtnGrava* BtnGrava;
  TBtnCancela* BtnCancela;
  TBtnAltera* BtnAltera;
  TPanel* PanelDados;
  TKvGroupBoxDetalhe *GbAreas, *GbCampos;
  TKvDbEditNum *DbECodigoArea, *DbETipoArea;
  TKvToolBarDetalhe *Areas, *Campos;
};

using TB = TKvCustomToolBarDetalhe;

class BarraDetalhe : public ::testing::Test {
public:
  BarraDetalhe() {
    std::vector<std::string> Tipos;
    for (int I = 1; I <= 9; ++I)
      Tipos.push_back("insert into TIPOAREARELATORIO (PK, DESCRICAO) values (" + std::to_string(I) + ", 'Tipo')");
    Servidor.Executa(Tipos);
    Servidor.Executa({
        "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (31, 2, 'CadConfigRelatorios')",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " values (320, 31, 110, 'S', 'S', 'S', 'S', 'S')",
        "insert into LAYOUTSCUSTOMIZADOS (PK, CODIGO, DESCRICAO) values (1, 1, 'Layout')",
    });
  }
  // Areas 1..Quantidade: CODIGO i, FK_TIPOAREARELATORIO i, ALTURALINHA 10 * i.
  void CriaAreas(int Quantidade) {
    std::vector<std::string> Comandos;
    for (int I = 1; I <= Quantidade; ++I) {
      const std::string N = std::to_string(I);
      Comandos.push_back("insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO,"
                         " ALTURALINHA) values (" + N + ", 1, " + N + ", " + N + ", " + N + "0)");
    }
    Servidor.Executa(Comandos);
  }
  void AbreEmEdicao() { Tela.AbreEmEdicao(); }
  void Clica(TKvToolBarDetalhe* B, TB::TBotao Qual) { B->Botao(Qual)->Click(); }

  TServidorRegiao Servidor;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaLayouts Tela{Servidor};
};

TEST_F(BarraDetalhe, NumeraEOrdenaOsItens) {
  using TItens = std::vector<std::pair<int, int>>;
  const struct {
    const char* Nome;
    int Quantidade;
    void (*Acao)(BarraDetalhe&, TTelaLayouts&);
    int CodigoNovo;  // the number a new item got; 0: none
    TItens Depois;
  } Casos[] = {
      {"o primeiro item recebe 1", 0,
       [](BarraDetalhe& T, TTelaLayouts&) { T.Clica(T.Tela.Areas, TB::bInclue); }, 1, {}},
      {"depois de 1..3 vem 4", 3,
       [](BarraDetalhe& T, TTelaLayouts&) { T.Clica(T.Tela.Areas, TB::bInclue); }, 4, {}},
      {"o item 4 passa a 2", 4,
       [](BarraDetalhe& T, TTelaLayouts& Tela) {
         Tela.VaiParaArea(4);
         T.Clica(Tela.Areas, TB::bAltera);
         Tela.cdsAreas.FieldByName("CODIGO").SetAsInteger(2);
         T.Clica(Tela.Areas, TB::bGrava);
       },
       0, {{10, 1}, {40, 2}, {20, 3}, {30, 4}}},
      {"excluir o 2 de 4", 4,
       [](BarraDetalhe& T, TTelaLayouts& Tela) {
         Tela.VaiParaArea(2);
         T.Roteiro.Responde("Sim");
         T.Clica(Tela.Areas, TB::bExclue);
       },
       0, {{10, 1}, {30, 2}, {40, 3}}},
      {"cancelar a inclusão volta ao ponto salvo", 3,
       [](BarraDetalhe& T, TTelaLayouts& Tela) {
         Tela.VaiParaArea(2);
         T.Clica(Tela.Areas, TB::bAltera);
         Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(99);
         T.Clica(Tela.Areas, TB::bGrava);
         T.Clica(Tela.Areas, TB::bInclue);
         Tela.cdsAreas.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(7);
         Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(70);
         T.Clica(Tela.Areas, TB::bCancela);
       },
       0, {{10, 1}, {99, 2}, {30, 3}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Servidor.Executa({"delete from AREASRELATORIO"});
    CriaAreas(C.Quantidade);
    AbreEmEdicao();
    C.Acao(*this, Tela);
    if (C.CodigoNovo) {
      EXPECT_EQ(Tela.Areas->Modo(), 1);
      EXPECT_EQ(Tela.cdsAreas.FieldByName("CODIGO").AsInteger(), C.CodigoNovo);
      EXPECT_GT(Tela.cdsAreas.FieldByName("PK").AsInteger(), 0);
      Clica(Tela.Areas, TB::bCancela);
      EXPECT_EQ(Tela.cdsAreas.RecordCount(), C.Quantidade);
    } else {
      EXPECT_EQ(Tela.Areas->Modo(), 0);
      EXPECT_EQ(Tela.Itens(), C.Depois);
    }
    Roteiro.Responde("Sim");
    Tela.BtnCancela->Click();
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
  }
}

TEST_F(BarraDetalhe, ItemRepetidoSoComAceitaRepetidos) {
  CriaAreas(2);
  for (const bool Aceita : {false, true}) {
    SCOPED_TRACE(Aceita);
    AbreEmEdicao();
    Tela.Areas->SetAceitaRepetidos(Aceita);
    Clica(Tela.Areas, TB::bInclue);
    Tela.cdsAreas.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(2);
    const size_t Antes = Roteiro.Mostradas().size();
    Clica(Tela.Areas, TB::bGrava);
    const std::vector<std::string> Textos = Roteiro.Textos();
    if (Aceita) {
      EXPECT_EQ(Textos.size(), Antes);
      EXPECT_EQ(Tela.cdsAreas.RecordCount(), 3);
      Clica(Tela.Areas, TB::bCancela);  // the continuous insertion's next item
    } else {
      ASSERT_EQ(Textos.size(), Antes + 1);
      EXPECT_EQ(Textos.back(), "Código repetido !!!");
      EXPECT_EQ(Tela.Areas->Modo(), 1);
      Clica(Tela.Areas, TB::bCancela);
    }
    Roteiro.Responde("Sim");
    Tela.BtnCancela->Click();
  }
}

TEST_F(BarraDetalhe, ItensVaoComAGravacaoDoMestreNumaTransacao) {
  AbreEmEdicao();
  Clica(Tela.Areas, TB::bInclue);
  for (int Tipo : {5, 6}) {  // each save starts the next item
    Tela.cdsAreas.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(Tipo);
    Clica(Tela.Areas, TB::bGrava);
  }
  Clica(Tela.Areas, TB::bCancela);
  EXPECT_EQ(Tela.cdsAreas.RecordCount(), 2);
  EXPECT_TRUE(Servidor.Linhas("select PK from AREASRELATORIO").empty());
  const int Transacoes = Servidor.Biblioteca.Transacoes;
  Tela.BtnGrava->Click();
  EXPECT_EQ(Tela.Barra->Modo(), 0);
  EXPECT_EQ(Servidor.Biblioteca.Transacoes, Transacoes + 1);
  EXPECT_EQ(Servidor.Linhas("select FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO from AREASRELATORIO"
                            " order by CODIGO"),
            (TLinhas{{"1", "1", "5"}, {"1", "2", "6"}}));
}

TEST_F(BarraDetalhe, SairDoGroupBoxComItemEditadoPergunta) {
  CriaAreas(2);
  const struct {
    const char* Resposta;
    int Altura, Modo;
    bool FocoNoGrupo;
  } Casos[] = {
      {"&Sim", 55, 0, false},
      {"&Não", 10, 0, false},
      {"&Cancela", 55, 2, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Resposta);
    AbreEmEdicao();
    Tela.VaiParaArea(1);
    Clica(Tela.Areas, TB::bAltera);
    Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(55);
    Roteiro.Responde(C.Resposta);
    Tela.GbAreas->DoExit();
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), "As informações de Áreas não foram salvas. Deseja salvá-las ?");
    EXPECT_EQ(Tela.cdsAreas.FieldByName("ALTURALINHA").AsInteger(), C.Altura);
    EXPECT_EQ(Tela.Areas->Modo(), C.Modo);
    if (C.FocoNoGrupo) {
      EXPECT_TRUE(EhControleFilho(Tela.Form.ActiveControl(), Tela.GbAreas) &&
                  !EhControleFilho(Tela.Form.ActiveControl(), Tela.Areas));
    }
    if (C.Modo != 0) Clica(Tela.Areas, TB::bCancela);
    Roteiro.Responde("Sim");
    Tela.BtnCancela->Click();
  }
}

TEST_F(BarraDetalhe, ItemSemChaveSaiSemPergunta) {
  CriaAreas(1);
  AbreEmEdicao();
  Clica(Tela.Areas, TB::bInclue);
  const size_t Antes = Roteiro.Mostradas().size();
  Tela.GbAreas->DoExit();
  EXPECT_EQ(Roteiro.Mostradas().size(), Antes);
  EXPECT_EQ(Tela.Areas->Modo(), 0);
  EXPECT_EQ(Tela.cdsAreas.RecordCount(), 1);
}

TEST_F(BarraDetalhe, TeclasDoMestreComItemEditado) {
  CriaAreas(1);
  AbreEmEdicao();
  Clica(Tela.Areas, TB::bAltera);
  Tela.cdsAreas.FieldByName("ALTURALINHA").SetAsInteger(77);

  Roteiro.Responde("&Cancela");
  Driver::Pressiona('G', ssAlt);
  EXPECT_EQ(Roteiro.Textos().back(), "As informações de Áreas não foram salvas. Deseja salvá-las ?");
  EXPECT_EQ(Tela.Barra->Modo(), 2);
  EXPECT_EQ(Tela.Areas->Modo(), 2);

  Roteiro.Responde("&Cancela");
  Driver::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_TRUE(Tela.Form.Visible());
  EXPECT_EQ(Tela.Barra->Modo(), 2);

  Roteiro.Responde("&Sim");
  Driver::Pressiona('G', ssAlt);
  EXPECT_EQ(Tela.Barra->Modo(), 0);
  EXPECT_EQ(Servidor.Linhas("select ALTURALINHA from AREASRELATORIO"), (TLinhas{{"77"}}));
}

TEST_F(BarraDetalhe, DetalheDoDetalheSoLeituraForaDaEdicaoDoItem) {
  CriaAreas(1);
  AbreEmEdicao();
  TKvCustomButtonDetalhe* Inclue = Tela.Campos->Botao(TB::bInclue);
  EXPECT_FALSE(Inclue->Enabled());
  EXPECT_TRUE(Tela.Campos->Botao(TB::bPrimeiro)->Enabled());
  Clica(Tela.Areas, TB::bAltera);
  EXPECT_TRUE(Inclue->Enabled());
  Clica(Tela.Areas, TB::bCancela);
  EXPECT_FALSE(Inclue->Enabled());
}

TEST_F(BarraDetalhe, PropriedadesRecusadas) {
  auto* Solto = Cria<TPanel>(&Tela.Form, &Tela.Form, "PnlSolto");
  const struct {
    const char* Nome;
    void (*Acao)(TTelaLayouts&, TPanel*);
    const char* Texto;
  } Casos[] = {
      {"a própria barra", [](TTelaLayouts& T, TPanel*) { T.Areas->SetToolBarMaster(T.Areas); },
       "A ToolBar Master não pode ser ela mesma"},
      {"sem OnValida", [](TTelaLayouts& T, TPanel* P) { T.Areas->SetCampoChave(P); },
       "Este Componente não possui o Evento OnValida"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    C.Acao(Tela, Solto);
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), C.Texto);
  }
  EXPECT_EQ(Tela.Areas->ToolBarMaster(), Tela.Barra);
  EXPECT_EQ(Tela.Areas->CampoChave(), Tela.DbETipoArea);
}

TEST_F(BarraDetalhe, OrientacaoTrocaLarguraEAltura) {
  EXPECT_EQ(Tela.Campos->Width(), 30);
  EXPECT_EQ(Tela.Campos->Botao(TB::bUltimo)->Top(), 2 + 8 * 21);
  Tela.Campos->SetDesigning(tbHorizontal);
  EXPECT_EQ(Tela.Campos->Width(), 190);
  EXPECT_EQ(Tela.Campos->Height(), 30);
  EXPECT_EQ(Tela.Campos->Botao(TB::bUltimo)->Left(), 2 + 8 * 21);
}

}  // namespace
