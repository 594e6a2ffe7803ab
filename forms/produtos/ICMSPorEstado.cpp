/*
 * Lists the rates of one origin state at a time and lets them be edited, with the origin picked in
 * a list box on the left. The origin's key lives in FOrigem and reaches the query as PkEstado
 * whenever the data set opens, so the origin has to be positioned before the opening, and the
 * destination row can be located only after it. The table at the end describes the generic screen,
 * and its factory builds the derived form. While a row is being edited the origin list is
 * disabled.
 */
#include "forms/produtos/ICMSPorEstado.h"

#include <memory>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

namespace {

// The list of the rates with the origin states on its left.
class TICMSPorEstado : public TTelaGenerica {
public:
  TICMSPorEstado(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    auto* Painel = new TPanel(this);
    Painel->SetName("PnlOrigem");
    Painel->SetParent(this);
    Painel->SetAlign(alLeft);
    Painel->SetWidth(190);
    auto* Rotulo = new TLabel(this);
    Rotulo->SetName("LbEstadoOrigem");
    Rotulo->SetParent(Painel);
    Rotulo->SetCaption("Estado de Origem");
    Rotulo->SetHeight(20);
    Rotulo->SetAlign(alTop);
    FOrigens = new TListBox(this);
    FOrigens->SetName("LBOrigem");
    FOrigens->SetParent(Painel);
    FOrigens->SetAlign(alClient);
    FOrigens->OnClick = [this](TComponent*) { EscolheOrigem(); };
    // The form grows by the panel's 190, so the generic controls keep the width they had before
    // the panel took the left side.
    SetClientWidth(ClientWidth() + Painel->Width());
    AlinhaControles();

    // Of the three fields on the screen only the rate stays open to typing. A control of another
    // class fails the cast and is skipped.
    for (const char* Campo : {"SiglaEstados", "Descricao"})
      if (auto* E = dynamic_cast<TKvDbEditChar*>(ControleDoCampo(Campo))) E->AtribuiReadOnly(true);
    auto Consulta = ConsultaTela("Produtos.Estados");
    Consulta->Abre();
    for (Consulta->First(); !Consulta->Eof(); Consulta->Next()) {
      FOrigens->Items().push_back(Consulta->FieldByName("SIGLAESTADOS").AsString() + " - " +
                                  Consulta->FieldByName("DESCRICAO").AsString());
      // Filled in the same pass as the texts, so one index serves both lists; sorting or filtering
      // only one of them would pair a state with another's key.
      FChaves.push_back(Consulta->FieldByName("PK").AsInteger());
    }
    // The earlier handler still runs, and runs first. FOrigem is read at each opening, not here,
    // so a reopening picks up a new origin.
    const auto Antes = DataSet().BeforeOpen;
    DataSet().BeforeOpen = [this, Antes](TClientDataSet& D) {
      if (Antes) Antes(D);
      D.Params.ParamByName("PkEstado").Value = TValor::Inteiro32(FOrigem);
    };
    // Both bar events chain the handler already there. The list is locked during an edit because a
    // click on it closes the data set.
    const auto Edicao = BarraLista().OnAfterModoEdicao;
    BarraLista().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
      if (Edicao) Edicao(Sender);
      FOrigens->SetEnabled(false);
    };
    const auto Consulta2 = BarraLista().OnAfterModoConsulta;
    BarraLista().OnAfterModoConsulta = [this, Consulta2](TComponent* Sender) {
      if (Consulta2) Consulta2(Sender);
      FOrigens->SetEnabled(true);
    };
  }

  // The origin by its abbreviation (the company's state when empty), read before the list opens.
  void Posiciona(const std::string& Estado) {
    FEstado = Estado;
    const std::string Sigla = Estado.empty() ? CampoConfiguracaoLoja("UFEmpresa").AsString() : Estado;
    // The blank after the abbreviation is part of the match: "SP" is compared as "SP " with the
    // first three characters of the item. Without a match the selection and FOrigem stay as they
    // were.
    for (size_t I = 0; I < FOrigens->Items().size(); ++I)
      if (FOrigens->Items()[I].substr(0, Sigla.size() + 1) == Sigla + " ") {
        FOrigens->SetItemIndex(static_cast<int>(I));
        FOrigem = FChaves[I];
      }
  }

  // After the list opened: on the state given as the destination.
  void PosicionaDestino() {
    // FEstado holds the state as given, so opening on the company's state (empty) leaves the list
    // on its first position.
    if (!FEstado.empty()) DataSet().Locate("SiglaEstados", {TValor::Texto(FEstado)}, loCaseInsensitive);
  }

private:
  void EscolheOrigem() {
    const int Item = FOrigens->ItemIndex();
    // A click on the origin already shown does not reload the list.
    if (Item < 0 || static_cast<size_t>(Item) >= FChaves.size() || FChaves[static_cast<size_t>(Item)] == FOrigem)
      return;
    FOrigem = FChaves[static_cast<size_t>(Item)];
    DataSet().Close();
    DataSet().Abre();
    BarraLista().ModoConsulta();
  }

  TListBox* FOrigens = nullptr;
  std::vector<int> FChaves;  // the states' keys, in the list's order
  int FOrigem = 0;
  std::string FEstado;
};

}  // namespace

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela ICMSPorEstado{
    .Classe = "TICMSPorEstado",
    .Caption = "ICMS por Estado",
    .Rotina = "AbreICMSPorEstado",
    .Argumentos = "",
    .Modulo = "DMCadAliquotaIcms",
    .Provedor = "dspCadAliquotaIcms",
    .DataSet = "cdsAliquotaIcms",
    .Tipo = TTipoTela::Lista,
    .Barra = {.Inclui = false, .Exclui = false},
    .Campos = {{.Campo = "SiglaEstados", .Caption = "Destino", .Tamanho = 3},
               {.Campo = "Descricao", .Caption = "", .Tamanho = 20, .MesmaLinha = true},
               {.Campo = "Aliquota", .Caption = "Alíquota", .Tipo = TTipoCampo::Numero, .Picture = "99,99"}},
    .Colunas = {{.Campo = "SiglaEstados", .Titulo = "UF", .Largura = 4},
                {.Campo = "Descricao", .Titulo = "Estado", .Largura = 20},
                {.Campo = "Aliquota", .Titulo = "Alíquota", .Largura = 8}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela ICMSPorEstado;
      auto* Tela = new TICMSPorEstado(Dono, ICMSPorEstado);
      Tela->Posiciona("");
      return Tela;
    },
    .Abertura = [](TComponent* Dono, const std::vector<int>&) {
      AbreICMSPorEstado(Dono, "");
      return 0;
    },
};
#pragma GCC diagnostic pop

void AbreICMSPorEstado(TComponent* Dono, const std::string& Estado) {
  auto Tela = std::make_unique<TICMSPorEstado>(Dono, ICMSPorEstado);
  Tela->Posiciona(Estado);
  // The rows must be loaded before the destination is searched; if the opening fails, no form is
  // shown.
  if (!Tela->Abre(0)) return;
  Tela->PosicionaDestino();
  Tela->ShowModal();
}
