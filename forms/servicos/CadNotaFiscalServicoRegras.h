#pragma once
// The service invoice form's rules (CadNotaFiscalServicoRegras.cpp): the
// list's parameters, the new invoice's defaults, the items' start and save,
// the change, delete and save checks.
class TTelaGenerica;

namespace RegrasCadNotaFiscalServico {

void AtribuiParametros(TTelaGenerica& Tela);
void NovaNota(TTelaGenerica& Tela);
void IniciaItem(TTelaGenerica& Tela);
void NovoItem(TTelaGenerica& Tela);
// The product of the item shown, whose tax data the item holds.
void ItemMostrado(TTelaGenerica& Tela);
// A service chosen in place of the item's: its code, description and, forced, its tax data into the item.
void ServicoEscolhido(TTelaGenerica& Tela);
// The totals again after a change of the client, a date or the ISS rate.
void Recalcula(TTelaGenerica& Tela);
// The operation's ISS rate and situation copied, every item taxed again from its product, the totals again.
void OperacaoEscolhida(TTelaGenerica& Tela);
// "Serviço executado no município do:" open only while the operation retains the ISS.
void AjustaServicoNoMunicipio(TTelaGenerica& Tela);
void ItemGravado(TTelaGenerica& Tela);
void ItemExcluido(TTelaGenerica& Tela);
void ConfereAlteracao(TTelaGenerica& Tela);
void ConfereExclusao(TTelaGenerica& Tela);
void ConfereGravacao(TTelaGenerica& Tela);

}  // namespace RegrasCadNotaFiscalServico
