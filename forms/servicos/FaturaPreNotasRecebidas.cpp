/*
 * Lists the company's pre-invoices from dspPreNotasQuitadas, lets the user mark them and has the
 * server invoice the marked ones. Marks are kept in a client-side field of the list; Confirma
 * joins the marked keys into one parameter, opens dspFaturaPreNotas and reads the list again when
 * that answer opened. GeraNFSe runs the same Confirma and goes on to the RPS selection only if it
 * succeeded. AbreFaturaPreNotasRecebidas checks right and billing date, then fills the list before
 * showing the form.
 */
#include "forms/servicos/FaturaPreNotasRecebidas.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/servicos/SelRPSEnvio.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

extern const DefinicaoTela FaturaPreNotasRecebidas;

namespace {

constexpr const char* CampoMarcaPreNota = "CalcMarcado";

// Looks at the current row, so the list must be open and not empty; anything other than "X" is
// unmarked.
bool PreNotaMarcada(const TClientDataSet& D) { return D.FieldByName(CampoMarcaPreNota).AsString() == "X"; }

}  // namespace

// Both datasets go through the one DMCadPreNota connection. The buttons wired below come from the
// base, which builds them from the definition, so the base must be constructed first.
TFaturaPreNotasRecebidas::TFaturaPreNotasRecebidas(TComponent* Dono) : TTelaGenerica(Dono, FaturaPreNotasRecebidas) {
  ShCFaturaPreNotas.ChildName = "DMCadPreNota";
  if (TDMClient* Cliente = DMClient()) ShCFaturaPreNotas.ParentConnection = &Cliente->SCGeralLoja;
  cdsPreNotasQuitadas.RemoteServer = &ShCFaturaPreNotas;
  cdsPreNotasQuitadas.ProviderName = "dspPreNotasQuitadas";
  cdsPreNotasQuitadas.Params.CreateParam(TFieldType::ftInteger, "iFK_Empresas");
  // Kept in the client dataset's row, so marks survive scrolling; Confirma depends on that when it
  // walks the list.
  cdsPreNotasQuitadas.CriaCampo(CampoMarcaPreNota, TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsPreNotasQuitadas.AfterOpen = [](TClientDataSet& D) {
    D.FieldByName("DATA").DisplayFormat = "dd/mm/yy";
    D.FieldByName("VALORTOTAL").DisplayFormat = "#,##0.00";
  };
  cdsFaturaPreNotas.RemoteServer = &ShCFaturaPreNotas;
  cdsFaturaPreNotas.ProviderName = "dspFaturaPreNotas";
  cdsFaturaPreNotas.Params.CreateParam(TFieldType::ftString, "sFk_PreNotas");
  cdsFaturaPreNotas.Params.CreateParam(TFieldType::ftInteger, "iFK_Empresas");

  TWinControl& Painel = PanelDados();
  TDisposicao D(Painel, 110, 8);
  FGridPreNotas = new TKvDbGrid(this);
  FGridPreNotas->SetName("DBGPreNotas");
  FGridPreNotas->SetHeight(300);
  FGridPreNotas->SetDataSource(&FFontePreNotas);
  for (const auto& [Campo, Titulo, Largura] : {std::tuple{CampoMarcaPreNota, "X", 20},
                                               {"CODIGO", "Código", 70},
                                               {"DATA", "Data", 70},
                                               {"VALORTOTAL", "Valor", 100},
                                               {"NOMECLIENTE", "Cliente", 360}}) {
    TColumn* Coluna = FGridPreNotas->AdicionaColuna(Campo);
    Coluna->Title = Titulo;
    Coluna->Width = Largura;
  }
  FGridPreNotas->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  // Guards the read of the mark, as a closed or empty list has no current row.
  FGridPreNotas->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = cdsPreNotasQuitadas.Active() && !cdsPreNotasQuitadas.IsEmpty() && PreNotaMarcada(cdsPreNotasQuitadas);
  };
  D.Campo("", *FGridPreNotas, 660);
  D.Linha();
  D.Campo("", *Botao(*this, "BtnMarcaDesmarca", "[ Espaço ] &Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); }),
          190);
  BotoesMarcaTodos(*this, D, "", [this](bool Marca) { MarcaTodos(Marca); });
  for (TControl* C : Painel.Controls()) C->FinalizaCarga();
  // Set once grid and buttons are placed, because the layout's height grows with them; the form's
  // height below uses the same figure.
  Painel.SetHeight(D.Altura());

  dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { Confirma(); };
  dynamic_cast<TControl&>(*FindComponent("BtnGeraNFSe")).OnClick = [this](TComponent*) { GeraNFSe(); };
  dynamic_cast<TControl&>(*FindComponent("BtnCancela")).OnClick = [this](TComponent*) { Close(); };
  SetClientWidth(std::max(ClientWidth(), 680));
  SetClientHeight(D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
  SetKeyPreview(true);
  // Keys with Shift, Ctrl or Alt pass untouched. Space is not taken when the mark button is
  // focused: the button clicks itself on Space, and a second toggle would undo the first.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift != 0) return;
    if (Key == Teclas::VK_ESCAPE)
      Close();
    else if (Key == ' ' && ActiveControl() != FindComponent("BtnMarcaDesmarca"))
      MarcaDesmarca();
    else if (Key == Teclas::VK_ADD)
      MarcaTodos(true);
    else if (Key == Teclas::VK_SUBTRACT)
      MarcaTodos(false);
    else
      return;
    // Reached only for a key handled above; clearing it stops the focused control from acting on
    // it as well.
    Key = 0;
  };
}

TFaturaPreNotasRecebidas::~TFaturaPreNotasRecebidas() {
  // The data source is a member and dies before the base class frees the grid, so the grid must
  // let go of it here.
  if (FGridPreNotas) FGridPreNotas->SetDataSource(nullptr);
}

// Used for the first filling and again after invoicing; the company is taken anew from the
// environment each time.
void TFaturaPreNotasRecebidas::Lista() {
  cdsPreNotasQuitadas.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsPreNotasQuitadas.Reabre();
  cdsPreNotasQuitadas.First();
}

void TFaturaPreNotasRecebidas::MarcaDesmarca() {
  TKvClientDataSet& L = cdsPreNotasQuitadas;
  // Toggles the current row: the new mark is the opposite of the one read. Several rows may be
  // marked together.
  if (L.Active() && !L.IsEmpty()) L.MarcaLinha(!PreNotaMarcada(L), CampoMarcaPreNota, "X", " ");
}

void TFaturaPreNotasRecebidas::MarcaTodos(bool Marca) {
  if (cdsPreNotasQuitadas.Active()) cdsPreNotasQuitadas.MarcaTodas(Marca, CampoMarcaPreNota, "X", " ");
}

// True tells GeraNFSe that the server's answer opened; a closed list or a failed call gives false.
bool TFaturaPreNotasRecebidas::Confirma() {
  TKvClientDataSet& L = cdsPreNotasQuitadas;
  if (!L.Active()) return false;
  std::string PreNotas;
  const TBookmark Atual = L.GetBookmark();
  // Builds a list with a semicolon after each key, so marked rows 7 and 9 give "7;9;". The
  // bookmark then returns the user to the row they were on.
  for (L.First(); !L.Eof(); L.Next())
    if (PreNotaMarcada(L)) PreNotas += std::to_string(L.FieldByName("PK").AsInteger()) + ";";
  L.VaiParaMarcador(Atual);
  // A refusal of the database is shown by the wait window; the list keeps its marks.
  cdsFaturaPreNotas.Close();
  // The text is captured by reference and lives until the method ends, after the call has
  // finished.
  ExecutaAguardandoMetodo(this, "Gerando Notas.", [this, &PreNotas] {
    cdsFaturaPreNotas.Params.ParamByName("sFk_PreNotas").Value = TValor::Texto(PreNotas);
    cdsFaturaPreNotas.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    cdsFaturaPreNotas.Reabre();
  });
  // The wait window shows a failure and answers true all the same: the answer opened tells.
  if (!cdsFaturaPreNotas.Active()) return false;
  // Read again only on success, so that the list reflects what the server has just done.
  Lista();
  return true;
}

void TFaturaPreNotasRecebidas::GeraNFSe() {
  if (!Confirma()) return;
  // The current billing date serves as both date arguments of the RPS selection.
  const TDateTime Data = DataFaturamentoAtual();
  AbreSelRPSEnvio(this, 0, 0, Data, Data);
}

// The checks run before the form is built, so a missing right or a refused date leaves nothing to
// free. Lista needs the form opened by Abre and runs before the modal display, which therefore
// starts with the rows in place.
void AbreFaturaPreNotasRecebidas(TComponent* Dono) {
  if (!VerificaDireito("FaturaPreNotasRecebidas", TipoDireito::Acesso)) return;
  RecarregaConfiguracaoLoja();
  if (!VerificaDataFaturamento()) return;
  const auto Tela = std::make_unique<TFaturaPreNotasRecebidas>(Dono);
  if (!Tela->Abre(0)) return;
  Tela->Lista();
  ExibeModal(*Tela);
}

// BtnGeraNFSe is declared here and wired by name in the constructor; the two names must match.
extern const DefinicaoTela FaturaPreNotasRecebidas{
    .Classe = "TFaturaPreNotasRecebidas",
    .Caption = "Faturamento de Pré Notas Recebidas",
    .Rotina = "AbreFaturaPreNotasRecebidas",
    .Argumentos = "",
    .Modulo = "DMCadPreNota",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Botoes = {{"BtnGeraNFSe", "Gera NFS-e"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TFaturaPreNotasRecebidas(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Takes no arguments and has no key to give back, so the answer is 0 in each case.
          AbreFaturaPreNotasRecebidas(Dono);
          return 0;
        },
};
