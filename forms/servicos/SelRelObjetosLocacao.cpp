/*
 * Builds the rental object filter form and translates its controls into parameter lines and a
 * title for the report. TiposObjetosRel drives the radio captions, the parameter value and the
 * title text, so one selected position gives all three. Linhas and Titulo read the controls when
 * called and share EscolhaObjetosRel, which keeps the filter and the title in agreement.
 */
#include "forms/servicos/SelRelObjetosLocacao.h"

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "forms/faturamento/SelecaoRelatorio.h"

extern const DefinicaoTela SelRelObjetosLocacao;

namespace {

// The choices of "Objetos": caption and parameter value.
constexpr const char* TiposObjetosRel[][2] = {{"Todos", "T"}, {"Locados", "L"}, {"Não Locados", "N"}};

int EscolhaObjetosRel(const TKvRadioGroup& R) { return R.ItemIndex() < 0 ? 0 : R.ItemIndex(); }

}  // namespace

TSelRelObjetosLocacao::TSelRelObjetosLocacao(TComponent* Dono) : TSelecaoRelatorioTela(Dono, SelRelObjetosLocacao) {
  TDisposicao& D = Disposicao();
  // Lists the layouts of report select 39.
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, D, 39);
  D.Linha();
  DBLCGrupoObjetos = CaixaComDescricao(*this, D, "DBLCGrupoObjetos", "Grupo de Objetos de Locação",
                                       "GruposObjetosContrato", 120, "Todos os Grupos");
  D.Linha();
  DBLCObjeto = CaixaComDescricao(*this, D, "DBLCObjeto", "Objeto", "ObjetosLocacaoFiltro", 120, "Todos os Objetos");
  RGObjetos = new TKvRadioGroup(this);
  RGObjetos->SetName("RGObjetos");
  RGObjetos->SetCaption("Objetos");
  RGObjetos->SetColumns(3);
  // Filled from the table in its own order, so a button's position is also its row. A new choice
  // needs a row there and an item here.
  RGObjetos->SetItems({TiposObjetosRel[0][0], TiposObjetosRel[1][0], TiposObjetosRel[2][0]});
  RGObjetos->AtribuiItemIndex(0);
  D.Linha().Campo("", *RGObjetos, 330);
  RGObjetos->SetHeight(44);
  D.Linha();
  CKIncluiInativos = CaixaMarcacao(*this, D, "CKIncluiInativos", "Inclui Inativos", false, 130);
  Termina();
}

// Choosing "Locados" gives sTipoObjetos='L'. The quotes are added directly because the value is
// one of the fixed letters, not typed text.
std::vector<std::string> TSelRelObjetosLocacao::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaChave("iFK_GrupoObjetos", *DBLCGrupoObjetos),
          LinhaChave("iFK_Objetos", *DBLCObjeto),
          LinhaMarcacao("sIncluiInativos", *CKIncluiInativos),
          std::string("sTipoObjetos='") + TiposObjetosRel[EscolhaObjetosRel(*RGObjetos)][1] + "'"};
}

// With "Locados" and the box checked, the title is "Objetos de Locação - Locados - Inclui
// Inativos".
std::string TSelRelObjetosLocacao::Titulo() {
  return std::string("Objetos de Locação - ") + TiposObjetosRel[EscolhaObjetosRel(*RGObjetos)][0] +
         (CKIncluiInativos->Checked() ? " - Inclui Inativos" : "");
}

void AbreSelRelObjetosLocacao(TComponent* Dono) { AbreSelecaoRelatorio<TSelRelObjetosLocacao>(Dono, false); }

extern const DefinicaoTela SelRelObjetosLocacao{
    .Classe = "TSelRelObjetosLocacao",
    .Caption = "Relatório de Objetos de Locação",
    .Rotina = "AbreSelRelObjetosLocacao",
    .Argumentos = "",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelRelObjetosLocacao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreSelRelObjetosLocacao(Dono);
          return 0;
        },
};
