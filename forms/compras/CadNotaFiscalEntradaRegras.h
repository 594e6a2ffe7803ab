#pragma once
// The incoming invoice form's toolbar rules (CadNotaFiscalEntradaRegras.cpp):
// the new invoice, the change and delete checks, the save's steps and the
// purchase orders' situations recomputed before the commit.
class TTelaGenerica;
class TCadNotaFiscalEntrada;

namespace RegrasCadNotaFiscalEntrada {

inline constexpr const char* MensagemSemPedido = "Não se pode lançar Nota Fiscal sem Pedido de Compra.";
inline constexpr const char* MensagemParcelasBaixadas = "Existem Parcelas que não se encontram Em Aberto.";

void AtribuiParametros(TTelaGenerica& Tela);
void IniciaInclusao(TTelaGenerica& Tela);
void NovaNota(TTelaGenerica& Tela);
void ConfereAlteracao(TTelaGenerica& Tela);
void ConfereExclusao(TTelaGenerica& Tela);
void ConfereGravacao(TTelaGenerica& Tela);
void AntesDeGravar(TTelaGenerica& Tela);
// Runs PROC_MUDASTATUSPEDIDOSCOMPRA over the invoice's order list in the save's transaction.
void RecalculaPedidos(TCadNotaFiscalEntrada& Tela);
void ModoEdicao(TCadNotaFiscalEntrada& Tela);
// "Dados NF-e": the received NF-e consulted by the invoice's key, its DANFE printed.
void ConsultaNFe(TTelaGenerica& Tela);
void ImprimeDanfe(TTelaGenerica& Tela);
// "Etiquetas": one label request per item, its quantity the item's.
void Etiquetas(TTelaGenerica& Tela);
// "Gera Nota": from purchase orders, an NF-e XML or an outgoing invoice (moved
// to when one is made); "Retorno Locação" does nothing.
void GeraNota(TTelaGenerica& Tela);
void ModoConsulta(TCadNotaFiscalEntrada& Tela);

}  // namespace RegrasCadNotaFiscalEntrada
