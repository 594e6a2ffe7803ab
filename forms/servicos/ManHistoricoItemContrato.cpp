// An item's value history: a manual row dated today, the implantation
// readjustment dated on the contract's latest anniversary (regras/servicos),
// the date kept within the contract's term, the original value's row never
// deleted.
#include "forms/servicos/ManHistoricoItemContrato.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/EventosTela.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/servicos/ReajusteContratos.h"

extern const DefinicaoTela ManHistoricoItemContrato;

namespace {

TManHistoricoItemContrato& HistoricoContrato(TTelaGenerica& Tela) {
  return dynamic_cast<TManHistoricoItemContrato&>(Tela);
}

}  // namespace

TManHistoricoItemContrato::TManHistoricoItemContrato(TComponent* Dono, int Item, int Meses, TDateTime Inicio,
                                                     TDateTime Termino)
    : TTelaGenerica(Dono, ManHistoricoItemContrato),
      FItem(Item),
      FMeses(Meses),
      FInicio(std::floor(Inicio)),
      FTermino(std::floor(Termino)) {
  DataSet().BeforeOpen = [this, Antes = DataSet().BeforeOpen](TClientDataSet& D) {
    if (Antes) Antes(D);
    D.Params.ParamByName("iFK_ItensContrato").Value = TValor::Inteiro32(FItem);
  };
  auto* Data = dynamic_cast<TKvDbEditDate*>(ControleDoCampo("DATA"));
  Data->SetOnValida([this, Data](TComponent*, bool& Valido) {
    if (!DataSet().EmEdicao()) return;
    Data->AtualizaRegistro();
    if (!ConfereData()) Valido = false;
  });
  TBitBtn* Implantacao = BarraLista().AcrescentaBotao(*this, "BtnInclueReajusteImplantacao", 190);
  Implantacao->SetCaption("Inclue Reajuste-Implantação");
  Implantacao->OnClick = [this](TComponent*) { IncluiImplantacao(); };
  EncadeiaEvento(BarraLista().OnAfterModoEdicao, [this] { AjustaImplantacao(); });
  EncadeiaEvento(BarraLista().OnAfterModoConsulta, [this] { AjustaImplantacao(); });
}

void TManHistoricoItemContrato::NovoHistorico() {
  TKvClientDataSet& H = DataSet();
  H.FieldByName("FK_ITENSCONTRATO").SetAsInteger(FItem);
  H.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
  const TDateTime Data = FImplantacao ? CalculaDataReajusteImplantacao(FInicio, FMeses, Date()) : Date();
  H.FieldByName("DATA").SetAsDateTime(Data);
  H.FieldByName("DATAALTERACAO").SetAsDateTime(Date());
  const TDateTime Agora = Now();
  H.FieldByName("HORAALTERACAO").SetAsDateTime(Agora - std::floor(Agora));
  H.FieldByName("NOMEUSUARIO").SetAsString(KvAmbiente().NomeUsuario);
  H.FieldByName("FK_TIPOHISTITEMCONTRATO").SetAsInteger(FImplantacao ? 4 : 2);
  H.FieldByName("DESCRICAOTIPOHISTORICO").SetAsString(FImplantacao ? "Reajuste-Implantação" : "Manual");
  FImplantacao = false;
}

void TManHistoricoItemContrato::IncluiImplantacao() {
  if (CalculaDataReajusteImplantacao(FInicio, FMeses, Date()) == 0) {
    Mensagem("Ainda não há periodo mínimo para reajuste", 1);
    return;
  }
  FImplantacao = true;
  BarraLista().BotaoInclue()->Click();
  FImplantacao = false;
}

bool TManHistoricoItemContrato::ConfereExclusao() {
  if (InteiroDaLinhaAtual(DataSet(), "FK_TIPOHISTITEMCONTRATO") != 1) return true;
  Mensagem("O histórico de Valor Original não pode ser eliminado.", 1);
  return false;
}

bool TManHistoricoItemContrato::ConfereData() {
  const TField& F = DataSet().FieldByName("DATA");
  if (F.IsNull()) return true;
  const TDateTime Data = std::floor(F.AsDateTime());
  if (Data >= FInicio && (FTermino == 0 || Data <= FTermino)) return true;
  Mensagem("Data fora do período do contrato.", 1);
  return false;
}

// The implantation row is made once per item, while no row is edited.
void TManHistoricoItemContrato::AjustaImplantacao() {
  auto* Botao = dynamic_cast<TControl*>(FindComponent("BtnInclueReajusteImplantacao"));
  if (!Botao) return;
  bool TemImplantacao = false;
  if (DataSet().Active() && !DataSet().EmEdicao()) {
    TClientDataSet Copia;
    DataSet().CopiaDadosPara(Copia, true);
    for (Copia.First(); !Copia.Eof(); Copia.Next()) TemImplantacao = TemImplantacao || InteiroDaLinhaAtual(Copia, "FK_TIPOHISTITEMCONTRATO") == 4;
  }
  Botao->SetEnabled(DataSet().Active() && !DataSet().EmEdicao() && !TemImplantacao);
}

void AbreManHistoricoItemContrato(TComponent* Dono, int Item, int Meses, TDateTime Inicio, TDateTime Termino) {
  std::unique_ptr<TManHistoricoItemContrato> Tela(new TManHistoricoItemContrato(Dono, Item, Meses, Inicio, Termino));
  if (!Tela->Abre(0)) return;
  Tela->AjustaImplantacao();
  ExibeModal(*Tela);
}

extern const DefinicaoTela ManHistoricoItemContrato{
    .Classe = "TManHistoricoItemContrato",
    .Caption = "Histórico do Ítem do Contrato",
    .Rotina = "AbreManHistoricoItemContrato",
    .Modulo = "DMCadContratos",
    .Provedor = "dspManHistoricoItemContrato",
    .DataSet = "cdsHistoricoItem",
    .Tipo = TTipoTela::Lista,
    .Barra = {.Nome = "TBarHistorico", .Generator = "G_HISTORICOITEMCONTRATO", .Altera = false},
    .Campos = {{.Campo = "Data", .Caption = "Data", .Tipo = TTipoCampo::Data, .Nome = "DBEDData", .Obrigatorio = true},
               {.Campo = "Valor",
                .Caption = "Valor",
                .Tipo = TTipoCampo::Numero,
                .Nome = "DBENValor",
                .Obrigatorio = true,
                .Picture = "9.999.999.999.999,99",
                .MesmaLinha = true},
               {.Campo = "Observacao", .Caption = "Observação", .Nome = "DBEDObservacao", .Tamanho = 100,
                .TamanhoDigitado = 60}},
    .Colunas = {{.Campo = "Data", .Titulo = "Data", .Largura = 10},
                {.Campo = "Valor", .Titulo = "Valor", .Largura = 14},
                {.Campo = "DescricaoTipoHistorico", .Titulo = "Tipo", .Largura = 22},
                {.Campo = "NomeUsuario", .Titulo = "Usuário", .Largura = 20}},
    .Eventos = {{"cdsHistoricoItem", "AfterInsert", [](TTelaGenerica& T) { HistoricoContrato(T).NovoHistorico(); }},
                {"cdsHistoricoItem", "AfterScroll", [](TTelaGenerica& T) { HistoricoContrato(T).AjustaImplantacao(); }},
                {"BtnExclue", "OnClick",
                 [](TTelaGenerica& T) {
                   if (!HistoricoContrato(T).ConfereExclusao()) InterrompeBotao(T, "BtnExclue");
                 }},
                {"BtnGrava", "OnAfterClick", [](TTelaGenerica& T) { HistoricoContrato(T).AjustaImplantacao(); }},
                {"BtnExclue", "OnAfterClick", [](TTelaGenerica& T) { HistoricoContrato(T).AjustaImplantacao(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TManHistoricoItemContrato(Dono, 0, 12, 0, 0); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          AbreManHistoricoItemContrato(Dono, Valores.empty() ? 0 : Valores[0], 12, 0, 0);
          return 0;
        },
};
