// "Novo Valor Item Contrato": a value (no negatives) and the date it holds
// from, both required.
#include <memory>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/servicos/InsereHistItensContratoLote.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

extern const DefinicaoTela LancaHistoricoItemContrato;

bool AbreLancaHistoricoItemContrato(TComponent* Dono, TDecimal& Valor, TDateTime& Data) {
  std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(Dono, LancaHistoricoItemContrato));
  if (!Tela->Abre(0)) return false;
  if (auto* Edit = dynamic_cast<TKvDbEditNum*>(Tela->ControleDoCampo("Valor"))) Edit->SetAceitaNegativos(false);
  TKvClientDataSet& D = Tela->DataSet();
  D.FieldByName("Data").SetAsDateTime(Data != 0 ? Data : Date());
  if (ExibeModal(*Tela) != mrOk) return false;
  Valor = D.FieldByName("Valor").AsBCD().ComEscala(2);
  Data = D.FieldByName("Data").AsDateTime();
  return true;
}

extern const DefinicaoTela LancaHistoricoItemContrato{
    .Classe = "TLancaHistoricoItemContrato",
    .Caption = "Novo Valor Item Contrato",
    .Rotina = "AbreLancaHistoricoItemContrato",
    .Argumentos = "",
    .Modulo = "DMCadContratos",
    .DataSet = "cdsNovoValor",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CamposTela::Obrigatorio(CamposTela::Numero("Valor", "Valor", "9.999.999,99")),
               CamposTela::Obrigatorio(CamposTela::Data("Data", "Data", true))},
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          TDecimal Valor;
          TDateTime Data = 0;
          AbreLancaHistoricoItemContrato(Dono, Valor, Data);
          return 0;
        },
    .Execucao = {.Executa = [](TTelaGenerica& T) { T.SetModalResult(mrOk); }},
};
