// The buttons "Boletos" and "Duplicatas" of the service invoice's
// "Financeiro" tab; apart from the form's unit, whose NF-e headers share
// names with the boleto component's.
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/DMBoletos.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// The invoice read again from the server: true when it has a number and installments.
bool NotaServicoComParcelas(TCadNotaFiscalServico& T) {
  T.Barra().AtualizaRegistroAtual();
  return T.DataSet().FieldByName("CODIGONOTA").AsInteger() != 0 && T.cdsParcelasReceber.Active() &&
         !T.cdsParcelasReceber.IsEmpty();
}

}  // namespace

void TCadNotaFiscalServico::EmiteBoletos() {
  if (!NotaServicoComParcelas(*this)) return;
  if (cdsTitulosReceber.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger() != 6) {
    Mensagem("Tipo de Pagamento definido é diferente de \"Boleto\".", 1);
    return;
  }
  const int Nota = DataSet().Pk();
  const int Carteira = cdsTitulosReceber.FieldByName("FK_CARTEIRASCONTACORRENTE").AsInteger();
  if (!GeraBoletosNotaFiscal(Nota, Carteira)) return;
  if (Carteira == 0) Barra().AtualizaRegistroAtual();
  EmiteBoletosNotaFiscal(this, Nota);
}

void TCadNotaFiscalServico::EmiteDuplicatas() {
  if (!NotaServicoComParcelas(*this)) return;
  AbreRotinaNomeada("AbreSelRelatorioDuplicatas", this,
                    std::vector<TValorRotina>{DataSet().FieldByName("FK_SERIENOTA").AsInteger(), DataSet().Pk()});
}
