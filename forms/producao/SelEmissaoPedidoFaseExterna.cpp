/*
 * Sets up the same sales documents' dialog for outsourced phase orders, with a contact and a
 * message for ranges that mix suppliers. The constructor fixes an empty key list and no closing
 * after printing, so a caller chooses only the order to start from.
 */
#include "forms/producao/SelEmissaoPedidoFaseExterna.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"

KV_DEFINE_CLASSE(TSelEmissaoPedidoFaseExterna, TSelEmissaoDocumentoVenda, )

const TEmissaoDocumentoVenda EmissaoPedidoFaseExterna{
    .Classe = "TSelEmissaoPedidoFaseExterna",
    .Caption = "Emissão de Pedidos de Fase Externa",
    .RotuloInicial = "Pedido Inicial",
    .RotuloFinal = "Pedido Final",
    .RotuloConfiguracao = "Configuração do Pedido de Compra",
    .LookupDocumentos = "PedidosFaseExterna",
    .ColunasLista = "CODIGO;DATAEMISSAO;NOME;",
    .TitulosColunas = "Código;Emissão;Fornecedor;",
    .Provedor = "dspPedFaseExternaSelecionadas",
    .Finalidade = 13,
    .TipoDocumento = 12,
    .ConfiguracaoEstacao = nullptr,
    .Prefixo = "Pedido de Fase Externa ",
    .ComContato = true,
    .EnderecosCopia = nullptr,
    .BotaoImprime = "BtnImprime",
    .BotaoEmail = "BtnEMail",
    .BotaoSair = "BtnSair",
    // A range holding other suppliers' orders would send their prices to the first one's supplier.
    .MensagemEntidadesDiferentes = "Os pedidos selecionados pertencem a fornecedores diferentes."};

void AbreSelEmissaoPedidoFaseExterna(TComponent* Dono, int Pk) {
  // The dialog lives only for this call: the modal display runs on it, then the pointer frees it.
  auto Form = std::make_unique<TSelEmissaoPedidoFaseExterna>(Dono, Pk);
  ExibeModal(*Form);
}
