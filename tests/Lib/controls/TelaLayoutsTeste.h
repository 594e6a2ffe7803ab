/*
 * Builds a three-level screen of layout, areas and fields, together with the rows it shows.
 * PreparaLayouts and then CriaAreas fill the database, a TTelaLayouts is constructed over the same
 * TServidorRegiao, and AbreEmEdicao opens the layout and starts editing it. Only the layout
 * dataset is given a provider here; areas and fields are read from dataset fields nested in the
 * row above them. The toolbars form the same chain through SetToolBarMaster. Itens and VaiParaArea
 * work on the areas dataset, so they come after AbreEmEdicao.
 */
#pragma once
// The report layouts form built for the tests: the master toolbar over
// dspCadConfigRelatorios, the areas of the layout (numbered by CODIGO, keyed
// by FK_TIPOAREARELATORIO) in a detail group box with a horizontal detail
// toolbar, and inside it the fields of the current area with a vertical one.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "tests/Lib/controls/TelaRegiaoTeste.h"

// The new control is owned by Form and only displayed in Pai, so a caller may drop the returned
// pointer, as the constructor does for DbEDescricao. Left edge and size are fixed; controls in the
// same parent need a different Topo or they overlap.
template <class T>
inline T* CriaEdit(TForm& Form, TWinControl* Pai, const char* Nome, TDataSource& Fonte, const char* Campo, int Topo) {
  auto* E = Cria<T>(&Form, Pai, Nome);
  E->SetBounds(100, Topo, 120, 22);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  return E;
}

struct TTelaLayouts {
  explicit TTelaLayouts(TServidorRegiao& Servidor) {
    Form.SetName("CadConfigRelatorios");
    Form.SetCaption("Layouts");
    Form.SetClientWidth(640);
    Form.SetClientHeight(480);
    // The layout goes through Biblioteca, the connection to DMLib; Cadastro serves the region
    // form.
    cdsLayout.RemoteServer = &Servidor.Biblioteca;
    cdsLayout.ProviderName = "dspCadConfigRelatorios";
    // Asks the provider for its parameters, so Servidor must already be connected and logged in.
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
    // The master is Areas and not Barra, which makes the fields a detail of the current area.
    Campos->SetToolBarMaster(Areas);

    Barra->SetDataSet(&cdsLayout);
    Barra->SetPanelDados(PanelDados);
  }
  // Members are destroyed in reverse order of declaration, so Form, declared first, would release
  // its controls only after the datasets and data sources they point to. Deleting them here
  // prevents that. back() takes the newest first, so children go before their parents, and the
  // loop ends because a deleted component leaves Components().
  ~TTelaLayouts() {
    while (!Form.Components().empty()) delete Form.Components().back();
  }
  // Both detail toolbars have Form as the owner of their buttons, so the suffix keeps the names
  // apart: BtnGravaAreas and BtnGravaCampos.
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
    // A failed ASSERT leaves only this method; the calling test goes on unless it checks for a
    // fatal failure itself.
    ASSERT_TRUE(Barra->AbreDados(3, 1, false));
    Form.Show();
    BtnAltera->Click();
    ASSERT_EQ(Barra->Modo(), 2);
    // The areas are linked first because qCamposRelatorio is looked up in cdsAreas.
    cdsAreas.SetDataSetField(&cdsLayout.FieldByName("qAreasRelatorio"));
    cdsCampos.SetDataSetField(&cdsAreas.FieldByName("qCamposRelatorio"));
    Barra->DetalhesModoConsulta();
  }
  // (ALTURALINHA, CODIGO) of the areas in CODIGO order.
  std::vector<std::pair<int, int>> Itens() {
    std::vector<std::pair<int, int>> R;
    // The index in use is put back at the end, so reading the items does not change the order the
    // screen works with.
    const std::string Indice = cdsAreas.IndexFieldNames();
    cdsAreas.SetIndexFieldNames("CODIGO");
    // Record numbers start at 1, hence the inclusive limit.
    for (int I = 1; I <= cdsAreas.RecordCount(); ++I)
      cdsAreas.LeRegistro(I, [&] {
        // The height comes first in the pair: after CriaAreas with 3 the result is (10, 1), (20,
        // 2), (30, 3).
        R.push_back({cdsAreas.FieldByName("ALTURALINHA").AsInteger(), cdsAreas.FieldByName("CODIGO").AsInteger()});
      });
    cdsAreas.SetIndexFieldNames(Indice);
    return R;
  }
  void VaiParaArea(int Codigo) {
    ASSERT_TRUE(cdsAreas.Locate("CODIGO", {TValor::Inteiro32(Codigo)}, 0));
  }

  TForm Form{nullptr};
  // The datasets are declared before the data sources, which take their addresses on construction.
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

// The stored layouts cleared; the rights on the form, nine area kinds and the layout 1.
inline void PreparaLayouts(TServidorRegiao& Servidor) {
  // Clears the table so that the insert of layout 1 below finds its key free.
  Servidor.Executa({"delete from LAYOUTSCUSTOMIZADOS"});
  std::vector<std::string> Tipos;
  for (int I = 1; I <= 9; ++I)
    Tipos.push_back("update or insert into TIPOAREARELATORIO (PK, DESCRICAO) values (" + std::to_string(I) + ", 'Tipo')");
  Servidor.Executa(Tipos);
  // Matching on NOMEINTERNO gives an existing row of the form the key 31, which the rights row
  // refers to. Those rights go to 110, the access row of COMUM. Row 320 is a plain insert, so this
  // runs once per database.
  Servidor.Executa({
      "update or insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (31, 2, 'CadConfigRelatorios')"
      " matching (NOMEINTERNO)",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " values (320, 31, 110, 'S', 'S', 'S', 'S', 'S')",
      "insert into LAYOUTSCUSTOMIZADOS (PK, CODIGO, DESCRICAO) values (1, 1, 'Layout')",
  });
}

// Areas 1..Quantidade of the layout 1: CODIGO i, FK_TIPOAREARELATORIO i, ALTURALINHA 10 * i.
inline void CriaAreas(TServidorRegiao& Servidor, int Quantidade) {
  // Needs the layout 1 from PreparaLayouts, which creates kinds 1 to 9 only; a tenth area would
  // refer to a kind it does not create. For area 3 the text "3" followed by "0" gives the height
  // 30.
  std::vector<std::string> Comandos;
  for (int I = 1; I <= Quantidade; ++I) {
    const std::string N = std::to_string(I);
    Comandos.push_back("insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO,"
                       " ALTURALINHA) values (" + N + ", 1, " + N + ", " + N + ", " + N + "0)");
  }
  Servidor.Executa(Comandos);
}
