// Caixa Econômica SICOB return codes, occurrence and motive texts, one code
// table for each LayoutRemessa (CNAB 240 read before the codes shared with
// Caixa Econômica), and the remittance commands.
#include <array>
#include <span>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/CaixaSicob.h"
#include "boleto/banks/OcorrenciasCaixa240.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

constexpr TCodigoOcorrencia Ocorrencias240CaixaSicob[] = {
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {36, toRetornoConfirmacaoEmailSMS, "36-Confirmação de envio de e-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, "37-Envio de e-mail/SMS rejeitado"},
    {43, toRetornoEstornoProtesto, "43-Estorno de Protesto/Sustação"},
    {44, toRetornoEstornoBaixaLiquidacao, "44-Estorno de Baixa/Liquidação"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA reconhecido pelo sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não reconhecido pelo sacado"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
};

constexpr TCodigoOcorrencia Ocorrencias400CaixaSicob[] = {
    {1, toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {2, toRetornoBaixado, "02-Baixa Confirmada"},
    {3, toRetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {4, toRetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {5, toRetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {6, toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {7, toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {8, toRetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {9, toRetornoDadosAlterados, "09-Alteração Confirmada"},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada,
     "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada,
     "11-Alteração da Opção de Protesto para Devolução"},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada,
     "12-Alteração da Opção de Devolução para Protesto"},
    {20, toRetornoTituloEmSer, "20-Em Ser"},
    {21, toRetornoLiquidado, "21-Liquidação"},
    {22, toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {23, toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {24, toRetornoBaixadoFrancoPagamento, "24-Baixa por Franco Pagamento"},
    {25, toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {26, toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {27, toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {28, toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {29, toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {30, toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {32, toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {33, toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {34, toRetornoTransferenciaCarteiraEntrada, "34-Transferência de Carteira/Entrada"},
    {35, toRetornoTransferenciaCarteiraBaixa, "35-Transferência de Carteira/Baixa"},
    {99, toRetornoRegistroRecusado, "99-Rejeição do Título"},
};

constexpr TMotivoOcorrencia MotivosRejeicaoCaixaSicob[] = {
    {1, "01-Código do banco inválido"},
    {2, "02-Código do registro inválido."},
    {3, "03-Código do segmento inválido."},
    {4, "04-Transferência de Carteira/Entrada."},
    {5, "05-Código de movimento inválido."},
    {6, "06-Tipo/número de inscrição do cedente inválido."},
    {7, "07-Agência/Conta/DV inválido."},
    {8, "08-Nosso número inválido."},
    {9, "09-Nosso número duplicado."},
    {10, "10-Carteira inválida."},
    {11, "11-Forma de cadastramento do título inválido."},
    {12, "12-Tipo de documento inválido."},
    {13, "13-Identificação da emissão do bloqueto inválida."},
    {14, "14-Identificação da distribuição do bloqueto inválida."},
    {15, "15-Características da cobrança incompatíveis."},
    {16, "16-Data de vencimento inválida."},
    {20, "20-Valor do título inválido."},
    {21, "21-Espécie do título inválida."},
    {23, "23-Aceite inválido."},
    {24, "24-Data da emissão inválida."},
    {26, "26-Código de juros de mora inválido."},
    {27, "27-Valor/Taxa de juros de mora inválido."},
    {28, "28-Código do desconto inválido."},
    {29, "29-Valor do desconto maior ou igual ao valor do título."},
    {30, "30-Desconto a conceder não confere."},
    {32, "32-Valor do IOF inválido."},
    {33, "33-Valor do abatimento inválido."},
    {37, "37-Código para protesto inválido."},
    {38, "38-Prazo para protesto inválido."},
    {40, "40-Título com ordem de protesto emitida."},
    {42, "42-Código para baixa/devolução inválido."},
    {43, "43-Prazo para baixa/devolução inválido."},
    {44, "44-Código da moeda inválido."},
    {45, "45-Nome do sacado não informado."},
    {46, "46-Tipo/número de inscrição do sacado inválido."},
    {47, "47-Endereço do sacado não informado."},
    {48, "48-CEP inválido."},
    {49, "49-CEP sem praça de cobrança (não localizado)."},
    {52, "52-Unidade da federação inválida."},
    {53, "53-Tipo/número de inscrição do sacador/avalista inválido."},
    {57, "57-Código da multa inválido."},
    {58, "58-Data da multa inválida."},
    {59, "59-Valor/Percentual da multa inválido."},
    {60,
     "60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n"
     "“Cedente não cadastrado” ou\r\n"
     "“Agência Cedente não cadastrada ou desativada”."},
    {61, "61-Agência cobradora inválida."},
    {62, "62-Tipo de impressão inválido."},
    {63, "63-Entrada para título já cadastrado."},
    {68, "68-Movimentação inválida para o título."},
    {69, "69-Alteração de dados inválida."},
    {70, "70-Apelido do cliente não cadastrado."},
    {71, "71-Erro na composição do arquivo."},
    {72, "72-Lote de serviço inválido."},
    {73, "73-Código do cedente inválido."},
    {74, "74-Cedente não pertence a cobrança eletrônica/apelido não confere com cedente."},
    {75, "75-Nome da empresa inválido."},
    {76, "76-Nome do banco inválido."},
    {77, "77-Código da remessa inválido"},
    {78, "78-Data/Hora de geração do arquivo inválida."},
    {79, "79-Número seqüencial do arquivo inválido."},
    {80, "80-Número da versão do Layout do arquivo/lote inválido."},
    {81, "81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
    {82, "82-Literal ‘REMESSA-TESTE’ obrigatório para fase de testes."},
    {83, "83-Tipo/número de inscrição da empresa inválido."},
    {84, "84-Tipo de operação inválido."},
    {85, "85-Tipo de serviço inválido."},
    {86, "86-Forma de lançamento inválido."},
    {87, "87-Número da remessa inválido."},
    {88, "88-Número da remessa menor/igual que da remessa anterior."},
    {89, "89-Lote de serviço divergente."},
    {90, "90-Número seqüencial do registro inválido."},
    {91, "91-Erro na seqüência de segmento do registro detalhe."},
    {92, "92-Código de movimento divergente entre grupo de segmentos."},
    {93, "93-Quantidade de registros no lote inválido."},
    {94, "94-Quantidade de registros no lote divergente."},
    {95, "95-Quantidade de lotes do arquivo inválido."},
    {96, "96-Quantidade de lotes no arquivo divergente."},
    {97, "97-Quantidade de registros no arquivo inválido."},
    {98, "98-Quantidade de registros no arquivo divergente."},
};

constexpr TMotivoOcorrencia MotivosCanal[] = {
    {2, "02-Casas Lotéricas."},          {3, "03-Liquidação no próprio Banco."},
    {4, "04-Compensação Eletrônica."},   {5, "05-Compensação Convencional."},
    {6, "06-Outros Canais."},            {7, "07-Correspondente Não Bancário."},
    {8, "08-Em Cartório."},              {9, "09-Comandada Banco."},
    {10, "10-Comandada Cliente Arquivo."},
};

constexpr TMotivoOcorrencia MotivosTarifaCaixaSicob[] = {
    {1, "01-Tarifa de Extrato de Posição"},
    {2, "02-Tarifa de Manutenção de Título Vencido"},
    {3, "03-Tarifa de Sustação"},
    {4, "04-Tarifa de Protesto"},
    {5, "05-Tarifa de Outras Instruções"},
    {6, "06-Tarifa de Outras Ocorrências"},
    {7, "07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, "08-Custas de Protesto"},
    {9, "09-Custas de Sustação de Protesto"},
    {10, "10-Custas de Cartório Distribuidor"},
    {11, "11-Custas de Edital"},
};

constexpr TMotivosDoTipo MotivosCaixaSicob[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, MotivosRejeicaoCaixaSicob},
    {toRetornoInstrucaoRejeitada, MotivosRejeicaoCaixaSicob},
    {toRetornoRegistroConfirmado, MotivosRejeicaoCaixaSicob},
    {toRetornoRegistroRecusado, MotivosRejeicaoCaixaSicob},
    {toRetornoBaixado, MotivosCanal},
    {toRetornoLiquidado, MotivosCanal},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, MotivosCanal},
    {toRetornoDebitoTarifas, MotivosTarifaCaixaSicob},
};

// The layout's own codes, then the shared ones.
std::array<TTabelaOcorrencias, 2> TabelasDoLayoutCaixaSicob(const TComponenteBoleto& Boleto) {
  if (Boleto.LayoutRemessa == c240) return {Ocorrencias240CaixaSicob, OcorrenciasCaixa240};
  return {Ocorrencias400CaixaSicob, {}};
}

}  // namespace

TVEZuTipoOcorrencia TVEZuCaixaEconomicaSICOB::ConverteCodigoParaOcorrencia(int Codigo) {
  const auto [Propria, Comum] = TabelasDoLayoutCaixaSicob(Boleto());
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({Propria, Comum}, Codigo);
  return Linha ? Linha->Tipo : toTipoOcorrenciaNenhum;
}

std::string TVEZuCaixaEconomicaSICOB::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const auto [Propria, Comum] = TabelasDoLayoutCaixaSicob(Boleto());
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({Propria, Comum}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "";
}

std::string TVEZuCaixaEconomicaSICOB::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const auto [Propria, Comum] = TabelasDoLayoutCaixaSicob(Boleto());
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({Propria, Comum}, Tipo);
  return Linha ? Linha->Descricao : "";
}

std::string TVEZuCaixaEconomicaSICOB::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo,
                                                             int CodigoMotivo) {
  const char* Texto = ProcuraMotivo(MotivosCaixaSicob, Tipo, CodigoMotivo);
  return Texto ? Texto : "";
}

TVEZuTipoOcorrencia TVEZuCaixaEconomicaSICOB::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  switch (Codigo) {
    case 2: return toRemessaBaixar;
    case 4: return toRemessaConcederAbatimento;
    case 5: return toRemessaCancelarAbatimento;
    case 6: return toRemessaAlterarVencimento;
    case 7: return toRemessaAlterarControleParticipante;
    case 8: return toRemessaAlterarNumeroControle;
    case 9: return toRemessaProtestar;
    case 10: return toRemessaCancelarInstrucaoProtestoBaixa;
    case 11: return toRemessaDispensarJuros;
    case 12: return toRemessaAlterarNomeEnderecoSacado;
    case 31: return toRemessaOutrasOcorrencias;
    case 32: return toRemessaCancelarDesconto;
    default: return toRemessaRegistrar;
  }
}
