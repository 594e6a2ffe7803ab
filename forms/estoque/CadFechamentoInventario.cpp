// The company's inventory closing dates: one record per date, the date
// refused when another record of the company has it.
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// Another closing of the current company on the date typed: the refusal
// shown when Mostra.
bool DataRepetida(TTelaGenerica& Tela, bool Mostra) {
  TKvClientDataSet& D = Tela.DataSet();
  if (D.State() != TDataSetState::dsEdit && D.State() != TDataSetState::dsInsert) return false;
  const TField& Data = D.FieldByName("Data");
  if (Data.IsNull()) return false;
  auto Q = ConsultaTela("Estoque.FechamentoNaData");
  Q->Params.ParamByName("DATA").Value = TValor::Data(Data.AsDateTime());
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(D.FieldByName("Pk").AsInteger());
  Q->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Q->Abre();
  if (Q->IsEmpty()) return false;
  if (Mostra) Mensagem("Fechamento já cadastrado", 1);
  return true;
}

void ConfereData(TTelaGenerica& Tela) {
  if (DataRepetida(Tela, true)) Tela.MantemFoco();
}

// The save refused; the refusal shown unless leaving the date just showed
// it and kept the focus there.
void ConfereDataAoGravar(TTelaGenerica& Tela) {
  auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava());
  TWinControl* Data = Tela.ControleDoCampo("Data");
  if (Grava->ProcessoInterrompido() || !DataRepetida(Tela, Tela.ActiveControl() != Data)) return;
  if (Data && Data->CanFocus()) Tela.FocusControl(Data);
  Grava->InterrompeProcesso();
}

}  // namespace

extern const DefinicaoTela CadFechamentoInventario{
    .Classe = "TCadFechamentoInventario",
    .Caption = "Datas de Fechamento de Inventário",
    .Rotina = "AbreCadFechamentoInventario",
    .Modulo = "DmCadFechamentoInventario",
    .Provedor = "dspCadFechamentoInventario",
    .DataSet = "cdsFechamentoInventario",
    .Barra = {.Tabela = "FECHAMENTOINVENTARIO",
              .Generator = "G_FECHAMENTOINVENTARIO",
              .CamposPesquisa = "Data|Data;Observacao|Observação;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Data", .Caption = "Data", .Tipo = TTipoCampo::Data, .Nome = "DbEDData", .Obrigatorio = true},
               {.Campo = "Observacao", .Caption = "Observação", .Nome = "DbECObservacao", .Tamanho = 100}},
    .Colunas = {{.Campo = "Data", .Titulo = "Data", .Largura = 10},
                {.Campo = "Observacao", .Titulo = "Observação", .Largura = 60}},
    .Eventos = {{"cdsFechamentoInventario", "AfterOpen",
                 [](TTelaGenerica& Tela) {
                   if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("DATA");
                 }},
                {"DbEDData", "OnExit", ConfereData},
                {"BtnGrava", "BeforePost", ConfereDataAoGravar}},
};
