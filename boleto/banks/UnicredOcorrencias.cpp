// Unicred RS return codes, motive texts and remittance commands, which
// Unicred SC shares, and Unicred ES's own.
#include <algorithm>
#include <span>
#include <string>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/MotivosEstiloBradesco.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "boleto/banks/Unicred.h"

namespace {

constexpr TCodigoOcorrencia OcorrenciasUnicred[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {19, toRetornoRecebimentoInstrucaoProtestar,
     "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante,
     "21-Confirma Recebimento de Instrução de Não Protestar"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
};

constexpr TMotivoOcorrencia Motivos240RegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
};
constexpr TMotivoOcorrencia Motivos240RegistroRecusado[] = {
    {1, "01 - Código do Banco Inválido"},
    {4, "04-Código de Movimento não permitido para a carteira"},
    {5, "05-Código de Movimento Inválido"},
    {6, "06-Número de Inscrição do Beneficiário Inválido"},
    {7, "07-Agência - Conta Inválida"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira inválida"},
    {12, "12-Tipo de Documento Inválido"},
    {15, "15-Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior à Data de Emissão"},
    {18, "18-Vencimento fora do Prazo de Operação"},
    {20, "20-Valor do Título Inválido"},
    {24, "24-Data de Emissão Inválida"},
    {25, "25-Data de Emissão Posterior à data de Entrega"},
    {26, "26-Código de juros inválido"},
    {27, "27–Valor de juros inválido"},
    {28, "28–Código de Desconto inválido"},
    {29, "29–Valor de Desconto inválido"},
    {30, "30-Alteração de Dados Rejeitada"},
    {33, "33-Valor de Abatimento Inválido"},
    {34, "34-Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {45, "45-Nome Sacado nao informado"},
    {46, "46-Número de Inscrição do Pagador Inválido"},
    {47, "47-Endereço do Pagador Não Informado"},
    {48, "48-CEP Inválido"},
    {52, "52-Unidade Federativa Inválida"},
    {57, "57–Código de Multa inválido"},
    {58, "58–Data de Multa inválido"},
    {59, "59–Valor / percentual de Multa inválido"},
    {60, "60-Movimento para Título não Cadastrado"},
    {63, "63-Entrada para Título já cadastrado"},
    {79, "79–Data de Juros inválida"},
    {80, "80–Data de Desconto inválida"},
    {86, "86-Seu Número Inválido"},
};
constexpr TMotivoOcorrencia Motivos400AlteracaoOutrosDadosRejeitada[] = {
    {1, "01-Código do Banco inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código da ocorrência não numérico"},
    {8, "08-Nosso número inválido"},
    {15, "15-Característica da cobrança incompatível"},
    {16, "16-Data de vencimento inválido"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {24, "24-Data de emissão Inválida"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto já existente ( Desconto anterior )"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {42, "42-Código para baixa/devolução inválido"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com Pagamento Vinculado."},
};
constexpr TMotivoOcorrencia Motivos400BaixadoInstAgencia[] = {
    {0, "00-Baixado comandada"},
};
constexpr TMotivoOcorrencia Motivos400BaixadoViaArquivo[] = {
    {0, "00-Ocorrencia aceita"},
    {10, "10=Baixa comandada pelo cliente"},
};
constexpr TMotivoOcorrencia Motivos400BaixaRejeitada[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};
constexpr TMotivoOcorrencia Motivos400EntradaRejeitaCEPIrregular[] = {
    {0, "00-CEP invalido"},
};
// The motives that read otherwise than the Bradesco-style list; a row
// without text is one this layout does not give.
constexpr TMotivoOcorrencia Motivos400InstrucaoRejeitada[] = {
    {28, "28-Código de desconto inválido"},
    {50, nullptr},
    {53, nullptr},
    {94, nullptr},
};

constexpr TMotivoOcorrencia Motivos400Liquidado[] = {
    {0, "00-Titulo pago com dinheiro"},
    {15, "15-Titulo pago com cheque"},
    {42, "42-Rateio nao efetuado"},
};
constexpr TMotivoOcorrencia Motivos400LiquidadoEmCartorio[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};
constexpr TMotivoOcorrencia Motivos400RegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
};
constexpr TMotivoOcorrencia Motivos400RegistroRecusado[] = {
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo da Ocorrencia Invalida"},
    {4, "04-Codigo da Ocorrencia nao permitida para a carteira"},
    {5, "05-Codigo de Ocorrencia nao numerico"},
    {7, "07-Agencia\\Conta\\Digito invalido"},
    {8, "08-Nosso numero invalido"},
    {9, "09-Nosso numero duplicado"},
    {10, "10-Carteira invalida"},
    {16, "16-Data de vencimento invalida"},
    {18, "18-Vencimento fora do prazo de operacao"},
    {20, "20-Valor do titulo invalido"},
    {21, "21-Especie do titulo invalida"},
    {22, "22-Especie nao permitida para a carteira"},
    {24, "24-Data de emissao invalida"},
    {38, "38-Prazo para protesto invalido"},
    {44, "44-Agencia cedente nao prevista"},
    {45, "45-Nome Sacado nao informado"},
    {46, "46-Tipo/numero inscricao sacado invalido"},
    {47, "47-Endereco sacado nao informado"},
    {48, "48-CEP invalido"},
    {63, "63-Entrada para titulo ja cadastrado"},
};

constexpr TMotivosDoTipo Motivos240Unicred[] = {
    {toRetornoRegistroConfirmado, Motivos240RegistroConfirmado},
    {toRetornoRegistroRecusado, Motivos240RegistroRecusado},
};

constexpr TMotivosDoTipo Motivos400Unicred[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, Motivos400AlteracaoOutrosDadosRejeitada},
    {toRetornoBaixadoInstAgencia, Motivos400BaixadoInstAgencia},
    {toRetornoBaixadoViaArquivo, Motivos400BaixadoViaArquivo},
    {toRetornoBaixaRejeitada, Motivos400BaixaRejeitada},
    {toRetornoEntradaRejeitaCEPIrregular, Motivos400EntradaRejeitaCEPIrregular},
    {toRetornoInstrucaoRejeitada, Motivos400InstrucaoRejeitada, MotivosInstrucaoRejeitadaEstiloBradesco},
    {toRetornoLiquidado, Motivos400Liquidado},
    {toRetornoLiquidadoEmCartorio, Motivos400LiquidadoEmCartorio},
    {toRetornoRegistroConfirmado, Motivos400RegistroConfirmado},
    {toRetornoRegistroRecusado, Motivos400RegistroRecusado},
};

// Remittance commands: the code read back (0 for none) and the codes written.
struct TComandoUnicred {
  TVEZuTipoOcorrencia Tipo;
  int Lido;
  const char* Cnab240;
  const char* Cnab400;
};

constexpr TComandoUnicred ComandosUnicred[] = {
    {toRemessaBaixar, 2, "02", "02"},
    {toRemessaConcederAbatimento, 4, "04", "04"},
    {toRemessaCancelarAbatimento, 5, "05", "05"},
    {toRemessaAlterarVencimento, 6, "06", "06"},
    {toRemessaProtestar, 9, "09", "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, 18, "25", "18"},
    {toRemessaCancelarInstrucaoProtesto, 19, "11", "19"},
    {toRemessaAlterarNumeroControle, 8, "01", "08"},
    {toRemessaOutrasOcorrencias, 31, "01", "31"},
    {toRemessaAlterarControleParticipante, 7, "22", "01"},
    {toRemessaTransfCessaoCreditoIDProd10, 22, "01", "01"},
    {toRemessaTransferenciaCarteira, 23, "01", "01"},
    {toRemessaDevTransferenciaCarteira, 24, "01", "01"},
    {toRemessaAcertarRateioCredito, 68, "01", "01"},
    {toRemessaCancelarRateioCredito, 69, "01", "01"},
    {toRemessaNaoProtestar, 0, "01", "10"},
    {toRemessaProtestoFinsFalimentares, 3, "01", "01"},
    {toRemessaAlterarDadosPagador, 0, "23", "01"},
    {toRemessaPedidoDeNegativacao, 0, "01", "45"},
    {toRemessaExcluirNegativacaoEBaixar, 0, "01", "46"},
    {toRemessaExcluirNegativacaoEManterEmCarteira, 0, "01", "47"},
};

// Unicred ES.

constexpr TCodigoOcorrencia OcorrenciasES[] = {
    {1, toRetornoLiquidadoEmCartorio, "01-Título Protestado Pago em Cartório"},
    {2, toRetornoRegistroConfirmado, "02-Instrução Confirmada"},
    {3, toRetornoInstrucaoRejeitada, "03-Instrução Rejeitada"},
    {4, toRetornoSustadoJudicial, "04-Título protestado sustado judicialmente"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {7, toRetornoLiquidacaoEmCondicionalEmCartorioComChequeDoProprioDevedor,
     "07-Título Liquidado em Cartório Com Cheque do Próprio Devedor"},
    {8, toRetornoTituloProtestadoSustadoJudicialmenteEmDefinitivo,
     "08-Título Protestado Sustado Judicialmente em Definitivo"},
    {9, toRetornoLiquidacaoDeTituloDescontado, "09-Liquidação de Título Descontado"},
    {10, toRetornoProtestado, "10-Protesto Solicitado"},
    {11, toRetornoProtestoEmCartorio, "11-Protesto em Cartório"},
    {12, toRetornoSustacaoSolicitada, "12-Sustação Solicitada"},
    {13, toRetornoTituloUtilizadoComoGarantiaEmOperacaoDeDesconto,
     "13-Título Utilizado Como Garantia em Operação de Desconto"},
    {14, toRetornoTituloDescontavelComDesistenciaDeGarantiaEmOperacaoDeDesconto,
     "14-Título Com Desistência de Garantia em Operação de Desconto"},
};

// Instructions that the bank confirms, by their command codes.
constexpr TMotivoOcorrencia InstrucoesES[] = {
    {2, "02-Pedido de Baixa"},
    {4, "04-Concessão de Abatimento"},
    {5, "05-Cancelamento de Abatimento concedido"},
    {6, "06-Alteração de vencimento"},
    {9, "09-Pedido de protesto"},
    {11, "11-Sustar protesto e manter em carteira"},
    {22, "22-Alteração do seu número"},
    {23, "23-Alteração de dados do pagador"},
    {25, "25-Sustar protesto e baixar título"},
    {26, "26-Protesto automático"},
    {40, "40-Alteração de status desconto"},
};

// Instruction codes read back as kinds.
constexpr TComandoRemessa ComandosPorCodigoES[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaProtestar, 9},
    {toRemessaSustarProtestoEManterEmCarteira, 11},
    {toRemessaAlterarSeuNumero, 22},
    {toRemessaAlterarDadosPagador, 23},
    {toRemessaSustarProtestoEBaixar, 25},
    {toRemessaProtestarAutomaticamente, 26},
    {toRemessaAlteracaoDeStatusDesconto, 40},
};

// Kinds written as commands, by remittance layout.
constexpr TComandoRemessa Comandos240ES[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaProtestar, 9},
    {toRemessaCancelarInstrucaoProtestoBaixa, 25},
    {toRemessaCancelarInstrucaoProtesto, 11},
    {toRemessaAlterarControleParticipante, 22},
    {toRemessaAlterarDadosPagador, 23},
};
constexpr TComandoRemessa Comandos400ES[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaProtestar, 9},
    {toRemessaAlterarSeuNumero, 22},
    {toRemessaAlterarDadosPagador, 23},
    {toRemessaSustarProtestoEBaixar, 25},
    {toRemessaSustarProtestoEManterEmCarteira, 11},
    {toRemessaProtestarAutomaticamente, 26},
    {toRemessaAlteracaoDeStatusDesconto, 40},
};

constexpr TMotivoOcorrencia MotivosES[] = {
    {1, "01 - Código do Banco Inválido"},
    {4, "04 - Código de Movimento não permitido para a carteira"},
    {5, "05 - Código de Movimento Inválido"},
    {6, "06 - Número de Inscrição do Beneficiário Inválido"},
    {7, "07 - Agência - Conta Inválida"},
    {8, "08 - Nosso Número Inválido"},
    {9, "09 - Nosso Número Duplicado"},
    {10, "10 - Carteira inválida"},
    {12, "12 - Tipo de Documento Inválido"},
    {15, "15 - Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, "16 - Data de Vencimento Inválida"},
    {17, "17 - Data de Vencimento Anterior à Data de Emissão"},
    {18, "18 - Vencimento fora do Prazo de Operação"},
    {20, "20 - Valor do Título Inválido"},
    {24, "24 - Data de Emissão Inválida"},
    {25, "25 - Data de Emissão Posterior à data de Entrega"},
    {26, "26 - Código de juros inválido"},
    {27, "27 – Valor de juros inválido"},
    {28, "28 – Código de Desconto inválido"},
    {29, "29 – Valor de Desconto inválido"},
    {30, "30 - Alteração de Dados Rejeitada"},
    {33, "33 - Valor de Abatimento Inválido"},
    {34, "34 - Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, "37 - Código para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {38, "38 - Prazo para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {39, "39 - Pedido de Protesto Não Permitido para o Título"},
    {40, "40 - Título com Ordem de Protesto Emitida"},
    {41,
     "41 - Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto ou Instrução de "
     "Protesto não confirmada pelo cartório"},
    {45, "45 - Nome do Pagador não informado"},
    {46, "46 - Número de Inscrição do Pagador Inválido"},
    {47, "47 - Endereço do Pagador Não Informado"},
    {48, "48 - CEP Inválido"},
    {52, "52 - Unidade Federativa Inválida"},
    {57, "57 – Código de Multa inválido"},
    {58, "58 – Data de Multa inválido"},
    {59, "59 – Valor / percentual de Multa inválido"},
    {60, "60 - Movimento para Título não Cadastrado"},
    {63, "63 - Entrada para Título já cadastrado"},
    {79, "79 – Data de Juros inválida"},
    {80, "80 – Data de Desconto inválida"},
    {86, "86 - Seu Número Inválido"},
    {101, "101 - Data da apresentação inferior à data de vencimento"},
    {102, "102 - Falta de comprovante da prestação de serviço"},
    {103, "103 - Nome do sacado incompleto/incorreto"},
    {104, "104 - Nome do cedente incompleto/incorreto"},
    {105, "105 - Nome do sacador incompleto/incorreto"},
    {106, "106 - Endereço do sacado insuficiente"},
    {107, "107 - CNPJ/CPF do sacado inválido/incorreto"},
    {108, "108 - CNPJ/CPF incompatível c/ o nome do sacado/sacador/avalista"},
    {109, "109 - CNPJ/CPF do sacado incompatível com o tipo de documento"},
    {110, "110 - CNPJ/CPF do sacador incompatível com a espécie"},
    {111, "111 - Título aceito sem a assinatura do sacado"},
    {112, "112 - Título aceito rasurado ou rasgado"},
    {113, "113 - Título aceito – falta título (ag ced: enviar)"},
    {114, "114 - CEP incorreto"},
    {115, "115 - Praça de pagamento incompatível com endereço"},
    {116, "116 - Falta número do título"},
    {117, "117 - Título sem endosso do cedente ou irregular"},
    {118, "118 - Falta data de emissão do título"},
    {119, "119 - Título aceito: valor por extenso diferente do valor por numérico"},
    {120, "120 - Data de emissão posterior ao vencimento"},
    {121, "121 - Espécie inválida para protesto"},
    {122, "122 - CEP do sacado incompatível com a praça de protesto"},
    {123, "123 - Falta espécie do título"},
    {124, "124 - Saldo maior que o valor do título"},
    {125, "125 - Tipo de endosso inválido"},
    {126, "126 - Devolvido por ordem judicial"},
    {127, "127 - Dados do título não conferem com disquete"},
    {128, "128 - Sacado e Sacador/Avalista são a mesma pessoa"},
    {129, "129 - Corrigir a espécie do título"},
    {130, "130 - Aguardar um dia útil após o vencimento para protestar"},
    {131, "131 - Data do vencimento rasurada"},
    {132, "132 - Vencimento – extenso não confere com número"},
    {133, "133 - Falta data de vencimento no título"},
    {134, "134 - DM/DMI sem comprovante autenticado ou declaração"},
    {135, "135 - Comprovante ilegível para conferência e microfilmagem"},
    {136, "136 - Nome solicitado não confere com emitente ou sacado"},
    {137, "137 - Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {138, "138 - Endereço do sacado igual ao do sacador ou do portador"},
    {139, "139 - Endereço do apresentante incompleto ou não informado"},
    {140, "140 - Rua / Número inexistente no endereço"},
    {141, "141 - Informar a qualidade do endosso (M ou T)"},
    {142, "142 - Falta endosso do favorecido para o apresentante"},
    {143, "143 - Data da emissão rasurada"},
    {144, "144 - Protesto de cheque proibido – motivo 20/25/28/30 ou 35"},
    {145, "145 - Falta assinatura do emitente no cheque"},
    {146, "146 - Endereço do emitente no cheque igual ao do banco sacado"},
    {147, "147 - Falta o motivo da devolução no cheque ou motivo ilegível"},
    {148, "148 - Falta assinatura do sacador no título"},
    {149, "149 - Nome do apresentante não informado/incompleto/incorreto"},
    {150, "150 - Erro de preenchimento do título"},
    {151, "151 - Título com direito de regresso vencido"},
    {152, "152 - Título apresentado em duplicidade"},
    {153, "153 - Título já protestado"},
    {154, "154 - Letra de Câmbio vencida – falta aceite do sacado"},
    {155, "155 - Título – falta tradução por tradutor público"},
    {156, "156 - Falta declaração de saldo assinada no título"},
    {157, "157 - Contrato de Câmbio – falta conta gráfica"},
    {158, "158 - Ausência do Documento Físico"},
    {159, "159 - Sacado Falecido"},
    {160, "160 - Sacado Apresentou Quitação do Título"},
    {161, "161 - Título de outra jurisdição territorial"},
    {162, "162 - Título com emissão anterior à concordata do sacado"},
    {163, "163 - Sacado consta na lista de falência"},
    {164, "164 - Apresentante não aceita publicação de edital"},
    {165, "165 - Dados do sacador em branco ou inválido"},
    {166, "166 - Título sem autorização para protesto por edital"},
    {167, "167 - Valor divergente entre título e comprovante"},
    {168, "168 - Condomínio não pode ser protestado para fins falimentares"},
    {169, "169 - Vedada a intimação por edital para protesto falimentar"},
    {170, "170 - Dados do Cedente em branco ou inválido"},
};
constexpr TMotivoTexto MotivosTextoES[] = {
    {"00", "00 - Sem Complemento a informar"},
    {"A5", "A5 - Título Liquidado"},
    {"A8", "A8 - Valor do Abatimento Inválido para Cancelamento"},
    {"C0", "C0 – Sistema Intermitente – Entre em contato com sua Cooperativa"},
    {"C1", "C1 - Situação do título Aberto"},
    {"C3", "C3 - Status do Borderô Inválido"},
    {"C4", "C4 - Nome do Beneficiário Inválido"},
    {"C5", "C5 - Documento Inválido"},
    {"C6", "C6 - Instrução não Atualiza Cadastro do Título"},
    {"C7", "C7 – Título não registrado na CIP"},
    {"C8", "C8 – Situação do Borderô inválida"},
    {"C9", "C9 – Título inválido conforme situação CIP"},
    {"C10", "C10 - Protesto: Título precisa estar em Aberto"},
    {"D0", "D0 – Beneficiário não autorizado a operar com produto Desconto"},
    {"D1", "D1 – Alteração de status de desconto não permitido para título"},
    {"D2", "D2 – Operação de desconto não permitida para título vencido"},
    {"D3", "D3 - Alteração de status de desconto não permitido para situação do título"},
    {"E0", "E0 - CEP indicado para o endereço do Pagador não compatível com os Correios"},
    {"E1", "E1 - Logradouro para o endereço do Pagador não compatível com o CEP indicado"},
    {"E2", "E2 – Tipo de logradouro para o endereço do Pagador não compatível o CEP indicado"},
    {"E3", "E3 – Bairro para o endereço do Pagador não compatível com o CEP indicado"},
    {"E4", "E4 – Cidade para o endereço do Pagador não compatível com o CEP indicado"},
    {"E5", "E5 – UF para o endereço do Pagador não compatível com o CEP indicado"},
    {"E6",
     "E6 – Dados do segmento/registro opcional de endereço do pagador, incompletos no arquivo "
     "remessa"},
    {"E7", "E7 – Beneficiário não autorizado a enviar boleto por e-mail"},
    {"E8",
     "E8 – Indicativo para pagador receber boleto por e-mail sinalizado, porém sem o endereço do "
     "e-mail"},
    {"E9", "E9 – Beneficiário não autorizado a enviar títulos para protesto"},
    {"E10",
     "E10 – Instrução \"09 – Protestar\", usada erroneamente para título a vencer ou ainda dentro "
     "do período de Carência de \"1 dia\" do vencimento, referente a liquidação por Compensação"},
    {"E11", "E11 - Instrução \"26 – Protesto Automático\", usada erroneamente para título vencido"},
    {"E12",
     "E12 - Cancelamento de protesto automático não permitido, título não possui configuração de "
     "protesto automático"},
    {"E13",
     "E13 - Configuração de Número de Dias para Protesto, foi informado para cancelamento de "
     "protesto automático"},
    {"E14",
     "E14 - Configuração de Número de Dias para Protesto, não foi informado para protesto "
     "automático"},
    {"E15",
     "E15 - Cancelamento de protesto automático não permitido, para protesto já enviado a "
     "cartório"},
    {"E16", "E16 - Código para Protesto inválido"},
    {"E17", "E17 – Instrução não permitida para título descontado"},
    {"E18",
     "E18 - Configuração de Número de Dias para Protesto, foi informado para opção de não "
     "protestar"},
    {"E19", "E19 – Baixa por decurso de prazo foi encaminhada em duplicidade pela CIP"},
    {"E20",
     "E20 – Títulos com múltiplos pagamentos devem ter permissão para receber qualquer valor de "
     "pagamento"},
    {"E21", "E21 – Instrução não permitida para títulos com múltiplos pagamentos"},
    {"E22", "E22 – Funcionalidade para títulos com múltiplos pagamentos não está habilitada"},
    {"E23", "E23 – Quantidade de pagamentos parciais, deve ser 99"},
    {"E24", "E24 – Quantidade de pagamentos parciais não deve ser informado"},
    {"E25", "E25 - Modelo de calculo invalido para titulo com pagamentos parciais"},
};
constexpr TMotivoOcorrencia OrigensES[] = {
    {0, "00 – Sem Tipo de Instrução Origem a informar"},
    {1, "01 - Remessa"},
    {2, "02 - Pedido de Baixa"},
    {4, "04 - Concessão de Abatimento"},
    {5, "05 - Cancelamento de Abatimento"},
    {6, "06 - Alteração de vencimento"},
    {8, "08 - Alteração de Seu Número"},
    {9, "09 – Protestar"},
    {10, "10 - Baixa por Decurso de Prazo – Solicitação CIP"},
    {11, "11 - Sustar Protesto e Manter em Carteira"},
    {25, "25 - Sustar Protesto e Baixar Título"},
    {26, "26 – Protesto automático"},
    {31, "31 - Alteração de outros dados (Alteração de dados do pagador)"},
    {40, "40 - Alteração de Carteira"},
};
constexpr TMotivoOcorrencia CanaisES[] = {
    {0, "000 Sem informação relevante"},
    {161, "161 Internet Banking"},
    {162, "162 ATM"},
    {163, "163 Caixa"},
    {164, "164 Retaguarda"},
    {165, "165 Monitor de TED"},
    {166, "166 Compe"},
    {167, "167 DDA"},
    {168, "168 Banco Correspondente"},
    {190, "190 Lotérica"},
    {234, "234 Agendamento"},
    {268, "268 Mobile"},
    {308, "308 Cartório"},
    {333, "333 Pix"},
};

const char* TextoDaTabela(std::span<const TMotivoOcorrencia> Tabela, int Codigo) {
  for (const TMotivoOcorrencia& Linha : Tabela)
    if (Linha.Codigo == Codigo) return Linha.Descricao;
  return nullptr;
}

}  // namespace

std::string TVEZuBancoUnicredRS::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  return TextoDoCodigoDoTipo({OcorrenciasUnicred}, Tipo,
                             static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo))));
}

TVEZuTipoOcorrencia TVEZuBancoUnicredRS::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({OcorrenciasUnicred}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoUnicredRS::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({OcorrenciasUnicred}, Tipo);
  return ZerosEsquerda(Linha ? Linha->Codigo : 2, 2);
}

std::string TVEZuBancoUnicredRS::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo,
                                                        int CodigoMotivo) {
  const bool Cnab240 = Boleto().LayoutRemessa == c240;
  if (const char* Texto = ProcuraMotivo(
          Cnab240 ? std::span<const TMotivosDoTipo>(Motivos240Unicred) : Motivos400Unicred, Tipo,
          CodigoMotivo))
    return Texto;
  if (Cnab240 && Tipo != toRetornoRegistroConfirmado && Tipo != toRetornoRegistroRecusado)
    return {};
  const std::string Codigo = PreencheEsquerda(std::to_string(CodigoMotivo), 2);
  return Codigo.substr(0, 2) + " - Outros Motivos";
}

TVEZuTipoOcorrencia TVEZuBancoUnicredRS::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  for (const TComandoUnicred& C : ComandosUnicred)
    if (C.Lido != 0 && C.Lido == Codigo) return C.Tipo;
  return toRemessaRegistrar;
}

std::string TVEZuBancoUnicredRS::ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const bool Cnab240 = Boleto().LayoutRemessa == c240;
  for (const TComandoUnicred& C : ComandosUnicred)
    if (C.Tipo == Tipo) return Cnab240 ? C.Cnab240 : C.Cnab400;
  return "01";
}

std::string TVEZuBancoUnicredES::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const int Comando = static_cast<int>(NumeroOuZero(ConverteOcorrenciaRemessaParaCodigo(Tipo)));
  if (const char* Texto = TextoDaTabela(InstrucoesES, Comando)) return Texto;
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({OcorrenciasES}, Tipo);
  // A kind the table does not list has no text (its code is "02" only by default).
  return Linha ? Linha->Descricao : std::string();
}

TVEZuTipoOcorrencia TVEZuBancoUnicredES::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({OcorrenciasES}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoUnicredES::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({OcorrenciasES}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "02";
}

std::string TVEZuBancoUnicredES::DescreveMotivoRejeicao(TVEZuTipoOcorrencia, int CodigoMotivo) {
  const char* Texto = TextoDaTabela(OrigensES, CodigoMotivo);
  return Texto ? Texto : "XX – Evento Não Mapeado";
}

TVEZuTipoOcorrencia TVEZuBancoUnicredES::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  return TipoDoComando({ComandosPorCodigoES}, Codigo);
}

std::string TVEZuBancoUnicredES::ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TTabelaComandos ComandosUnicred =
      Boleto().LayoutRemessa == c240 ? TTabelaComandos(Comandos240ES) : TTabelaComandos(Comandos400ES);
  return ZerosEsquerda(CodigoDoComando({ComandosUnicred}, Tipo), 2);
}

std::string TVEZuBancoUnicredES::DescreveCodigoMotivo(const std::string& Codigo) {
  if (Codigo == "00") return "00 - Sem Complemento a informar";
  if (const std::optional<int64_t> Numero = InteiroDoTexto(Codigo)) {
    if (*Numero < 1) return {};
    const char* Texto = TextoDaTabela(MotivosES, static_cast<int>(*Numero));
    return Texto ? Texto : std::string();
  }
  const auto Linha = std::ranges::find_if(
      MotivosTextoES, [&](const TMotivoTexto& M) { return Codigo == M.Codigo; });
  return Linha != std::end(MotivosTextoES) ? Linha->Descricao : std::string();
}

std::string TVEZuBancoUnicredES::DescreveCanalLiquidacao(int Codigo) {
  const char* Texto = TextoDaTabela(CanaisES, Codigo);
  return Texto ? Texto : std::string();
}
