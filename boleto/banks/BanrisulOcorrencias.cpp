#include <iterator>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Banrisul.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Texto.h"

namespace {

// Kinds of the codes of each layout; a code of neither goes to the common list.
constexpr TCodigoOcorrencia Tipos240[] = {
    {4, toRetornoTransferenciaCarteira, ""},
    {5, toRetornoReembolsoDevolucaoDescontoVendor, ""},
    {7, toRetornoLiquidadoParcialmente, ""},
    {9, toRetornoBaixado, ""},
    {11, toRetornoTituloEmSer, ""},
    {15, toRetornoProtestoImediatoFalencia, ""},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, ""},
    {24, toRetornoReservado, ""},
    {25, toRetornoBaixaPorProtesto, ""},
    {26, toRetornoInstrucaoRejeitada, ""},
    {27, toRetornoDadosAlterados, ""},
    {28, toRetornoDebitoTarifas, ""},
    {30, toRetornoAlteracaoDadosRejeitados, ""},
};

constexpr TCodigoOcorrencia Tipos400[] = {
    {4, toRetornoBaixaLiquidadoEdital, ""},
    {7, toRetornoLiquidadoParcialmente, ""},
    {8, toRetornoLiquidadoSaldoRestante, ""},
    {10, toRetornoBaixadoInstAgencia, ""},
    {15, toRetornoLiquidadoEmCartorio, ""},
    {16, toRetornoDadosAlterados, ""},
    {18, toRetornoAlteracaoInstrucao, ""},
    {21, toRetornoAguardandoAutorizacaoProtestoEdital, ""},
    {22, toRetornoProtestoSustado, ""},
    {25, toRetornoBaixadoPorDevolucao, ""},
    {26, toRetornoDevolvidoPeloCartorio, ""},
    {30, toRetornoCobrancaCreditar, ""},
    {31, toRetornoTransitoPagoCartorio, ""},
    {32, toRetornoReembolsoTransferenciaDescontoVendor, ""},
    {33, toRetornoReembolsoDevolucaoDescontoVendor, ""},
    {34, toRetornoReembolsoNaoEfetuado, ""},
    {40, toRetornoBaixaPorProtesto, ""},
    {41, toRetornoDespesasProtesto, ""},
    {42, toRetornoRecebimentoInstrucaoAlterarDados, ""},
    {43, toRetornoRelacaoDeTitulos, ""},
    {44, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, ""},
    {45, toRetornoSustacaoEnvioCartorio, ""},
    {46, toRetornoDebitoTarifas, ""},
    {47, toRetornoPagadorDDA, ""},
    {68, toRetornoAcertoDadosRateioCredito, ""},
    {69, toRetornoCancelamentoDadosRateio, ""},
};

constexpr TCodigoOcorrencia TiposComuns[] = {
    {2, toRetornoRegistroConfirmado, ""},
    {3, toRetornoRegistroRecusado, ""},
    {6, toRetornoLiquidado, ""},
    {12, toRetornoAbatimentoConcedido, ""},
    {13, toRetornoAbatimentoCancelado, ""},
    {14, toRetornoVencimentoAlterado, ""},
    {19, toRetornoRecebimentoInstrucaoProtestar, ""},
    {20, toRetornoInstrucaoCancelada, ""},
    {23, toRetornoEntradaEmCartorio, ""},
    {TVEZuBanrisul::CodigoEmTransito, toRetornoEmTransito, ""},
};

// The texts of the codes, by layout.
constexpr TMotivoOcorrencia Textos240Banrisul[] = {
    {2, "02–Entrada Confirmada"},
    {3, "03–Entrada Rejeitada"},
    {4, "04–Reembolso e Transf. ou Transf. de Carteira"},
    {5, "05–Reembolso e Devolucao Desconto e Vendor"},
    {6, "06–Liquidação"},
    {9, "09–Baixa"},
    {11, "11–Títulos em Carteira (em ser)"},
    {12, "12–Confirmação Recebimento Instrução de Abatimento"},
    {13, "13–Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, "14–Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, "15–Confirmação de Protesto Imediato por Falencia"},
    {17, "17–Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, "19–Confirmação Recebimento Instrução de Protesto"},
    {20, "20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, "23–Remessa a Cartório"},
    {24, "24–Reservado"},
    {25, "25–Protestado e Baixado"},
    {26, "26–Instrução Rejeitada"},
    {27, "27–Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28–Débito de Tarifas/Custo"},
    {30, "30–Alteração de Dados Rejeitada"},
    {TVEZuBanrisul::CodigoEmTransito, "AB – Cobrança a Creditar (em trânsito)*"},
};

constexpr TMotivoOcorrencia Textos400Banrisul[] = {
    {2, "02–Confirmação de entrada"},
    {3, "03–Entrada Rejeitada"},
    {4, "04-Baixa de Título Liquidado por Edital"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação Parcial"},
    {8, "08-Baixa por Pagamento, Liquidação pelo Saldo"},
    {9, "09-Devolução Automática"},
    {10, "10-Baixado Conforme Instruções"},
    {11, "11-Arquivo Levantamento"},
    {12, "12-Concessão de Abatimento"},
    {13, "13-Cancelamento de Abatimento"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Pagamento em Cartório"},
    {16, "16-Alteração de Dados"},
    {18, "18-Alteração de Instruções"},
    {19, "19-Confirmação de Instrução Protesto"},
    {20, "20-Confirmação de Instrução para Sustar Protesto"},
    {21, "21-Aguardando Autorização para Protesto por Edital"},
    {22, "22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
    {23, "23-Confirmação da Entrada em Cartório"},
    {25, "25-Devolução, Liquidado Anteriormente"},
    {26, "26-Devolvido pelo Cartório - Erro de Informação"},
    {30, "30-Cobrança a Creditar"},
    {31, "31-Título em Trânsito pago em Cartório"},
    {32, "32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
    {33, "33-Reembolso e Devolução Desconto e Vendor"},
    {34, "34-Reembolso não Efetuado por Falta de Saldo"},
    {40, "40-Baixa de Títulos Protestados"},
    {41, "41-Despesas de Aponte"},
    {42, "42-Alteração de Título"},
    {43, "43-Relação de Títulos"},
    {44, "44-Manutenção Mensal"},
    {45, "45-Sustação de Cartório e Envio de Título a Cartório"},
    {46, "46-Fornecimento de Formulário Pré-Impresso"},
    {47, "47-Confirmação de Entrada-Pagador DDA"},
    {68, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, "69-Cancelamento dos Dados do Rateio"},
};

constexpr const char* OutrasOcorrencias = "Outras ocorrências";

constexpr TMotivoOcorrencia MotivosRecusaBanrisul[] = {
    {1, "01-Código do Banco inválido"},
    {2, "02-Agencia/Conta/Numero de controle - Invalido cobranca partilhada"},
    {4, "04-Código do movimento nao permitido para a carteira"},
    {5, "05-Código do movimento inválido"},
    {8, "08-Nosso Número inválido"},
    {9, "09-Nosso Número duplicado"},
    {10, "10-Carteira inválida"},
    {15, "15-Características da cobrança incompatíveis - Analisar motivos(*)"},
    {16, "16-Data de vencimento inválida - Analisar motivos(*)"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido (não numérico)"},
    {21, "21-Espécie de título inválida (arquivo de registro)"},
    {23, "23-Aceite inválido - verifica conteúdo válido"},
    {24, "24-Data de emissão inválida - verifica se a data é numérica e se está no formato válido"},
    {25, "25-Data de emissão posterior à data de processamento"},
    {26, "26-Código de juros de mora inválido"},
    {27, "27-Valor/Taxa de juros de mora inválido"},
    {28, "28-Código de desconto inválido"},
    {29, "29-Valor do desconto maior ou igual ao valor do título"},
    {30, "30-Desconto a conceder não confere - Analisar motivos(*)"},
    {32, "32-Valor de IOF inválido - Analisar motivos(*)"},
    {33, "33-Valor do abatimento inválido - Analisar motivos(*)"},
    {34, "34-Valor do abatimento maior ou igual ao valor do título"},
    {37,
     "37-Código para protesto inválido - rejeita o título se o campo for diferente de branco,0,1 "
     "ou 3"},
    {38, "38-Prazo para protesto inválido - se o código for 1 verifica se o campo é numérico"},
    {39,
     "39-Pedido de protesto não permitido para o título - não permite protesto para as carteiras "
     "R,S,N e X"},
    {40, "40-Título com ordem de protesto emitida (para retorno de alteração)"},
    {41, "41-Pedido de cancelamento/sustação de protesto inválido"},
    {42,
     "42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco,0,1 ou "
     "2"},
    {43,
     "43-Prazo para baixa/devolução inválido - se o código é 1 verifica se o campo prazo é "
     "numérico"},
    {44, "44-Código da moeda inválido"},
    {45, "45-Nome do Pagador inválido ou alteração do Pagador não permitida"},
    {46, "46-Tipo/número de inscrição do Pagador inválido"},
    {47, "47-Endereço não informado ou alteração de endereço não permitida"},
    {48, "48-CEP inválido ou alteração de CEP não permitida"},
    {49, "49-CEP sem praça de cobrança ou alteração de cidade não permitida"},
    {50, "50-CEP referente a um Banco correspondente"},
    {52, "52-UF inválida ou alteração de UF não permitida"},
    {53, "53-Tipo/número de inscrição do Sacador/Avalista inválido"},
    {54, "54-Sacador/Avalista não informado - para a espécie AD o nome do Sacador é obrigatório"},
    {57, "57-Código da multa inválido"},
    {58, "58-Data da multa inválida"},
    {59, "59-Valor/Percentual da multa inválido"},
    {60, "60-Movimento para título não cadastrado - alteração ou devolução"},
    {62, "62-Tipo de impressão inválido - Segmento 3S - Analisar motivos(*)"},
    {63, "63-Entrada de título já cadastrado"},
    {79, "79-Data de juros de mora inválido - valida data ou prazo na instrução de juros"},
    {80, "80-Data do documento inválida - valida data ou prazo da instrução de desconto"},
    {81, "81-CEP inválido do Sacador"},
    {83, "83-Tipo/número de inscrição do Sacador inválido"},
    {84, "84-Sacador não informado"},
    {86, "86-Seu número inválido (para retorno de alteração)"},
};

constexpr TMotivoOcorrencia MotivosBaixaBanrisul[] = {
    {9, "Comandado Banco"},
    {10, "Comandado cliente Arquivo"},
    {11, "Comandado cliente On-Line"},
    {12, "Decurso prazo - cliente"},
};

constexpr TMotivoOcorrencia MotivosTarifaBanrisul[] = {
    {1, "Tarifa de extrato de posição"},
    {2, "Tarifa de manutenção de título vencido"},
    {3, "Tarifa de sustação e envio para cartório"},
    {4, "Tarifa de protesto"},
    {5, "Tarifa de outras instruções"},
    {6, "Tarifa de outras ocorrências(Registro/Liquidação)"},
    {7, "Tarifa de envio de duplicata ao sacado"},
    {8, "Custas de protesto"},
    {9, "Custas de Sustação de Protesto"},
    {10, "Custas do cartório distribuidor"},
    {11, "Reservado"},
};

constexpr TMotivoOcorrencia MotivosLiquidacaoBanrisul[] = {
    {1, "Por saldo - Reservado"},
    {2, "Por conta (parcial)"},
    {3, "No próprio banco"},
    {4, "Compensação Eletrônica"},
    {5, "Compensação Convencional"},
    {6, "Por meio Eletrônico"},
    {7, "Reservado"},
    {8, "Em Cartório"},
};

constexpr TMotivoOcorrencia MotivosEmSer[] = {
    {70, "Título não selecionado por erro no CNPJ/CPF ou endereço"},
    {76, "Banco aguarda cópia autenticada do documento"},
    {77, "Título selecionado falta seu número"},
    {78, "Título rejeitado pelo cartório por estar irregular"},
    {79, "Título não selecionado - praça não atendida"},
    {80, "Cartório aguarda autorização para protestar por edital"},
    {90, "Protesto sustado por solicitação do cedente"},
    {91, "Protesto sustado por alteração no vencimento"},
    {92, "Aponte cobrado de título sustado"},
    {93, "Protesto sustado por alteração no prazo do protesto"},
    {95, "Entidade Pública"},
    {97, "Título em cartório"},
};

constexpr TMotivosDoTipo MotivosBanrisul[] = {
    {toRetornoAlteracaoDadosRejeitados, MotivosRecusaBanrisul},
    {toRetornoInstrucaoRejeitada, MotivosRecusaBanrisul},
    {toRetornoRegistroRecusado, MotivosRecusaBanrisul},
    {toRetornoBaixado, MotivosBaixaBanrisul},
    {toRetornoDebitoTarifas, MotivosTarifaBanrisul},
    {toRetornoLiquidado, MotivosLiquidacaoBanrisul},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, MotivosLiquidacaoBanrisul},
    {toRetornoTituloEmSer, MotivosEmSer},
};

constexpr TMotivoTexto MotivoBaixaPorPagamento[] = {{"AA", "Baixa por pagamento"}};
constexpr TMotivoTexto MotivoFormulario[] = {{"AA", "Tarifa de formulário Pré-Impresso"}};
constexpr TMotivoTexto MotivoSacadoDDA[] = {{"A4", "Sacado DDA"}};

constexpr TMotivosTextoDoTipo MotivosComLetras[] = {
    {toRetornoBaixado, MotivoBaixaPorPagamento},
    {toRetornoDebitoTarifas, MotivoFormulario},
    {toRetornoRegistroConfirmado, MotivoSacadoDDA},
};

constexpr TComandoRemessa ComandosRemessaBanrisul[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaProtestar, 9},
    {toRemessaSustarProtesto, 10},
    {toRemessaAlterarNumeroDiasProtesto, 16},
};

const char* ProcuraTexto(std::span<const TMotivoOcorrencia> Textos, int Codigo) {
  for (const TMotivoOcorrencia& Texto : Textos)
    if (Texto.Codigo == Codigo) return Texto.Descricao;
  return nullptr;
}

}  // namespace

TVEZuTipoOcorrencia TVEZuBanrisul::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha =
      ProcuraCodigoOcorrencia({Boleto().LayoutRemessa == c240 ? TTabelaOcorrencias(Tipos240)
                                                              : TTabelaOcorrencias(Tipos400),
                               TiposComuns},
                              Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBanrisul::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha =
      ProcuraTipoOcorrencia({Boleto().LayoutRemessa == c240 ? TTabelaOcorrencias(Tipos240)
                                                            : TTabelaOcorrencias(Tipos400),
                             TiposComuns},
                            Tipo);
  if (!Linha) return "02";
  return Linha->Codigo == CodigoEmTransito ? std::to_string(CodigoEmTransito)
                                           : ZerosEsquerda(Linha->Codigo, 2);
}

// A kind that reaches "02" only by the conversion's default has no text of its own.
std::string TVEZuBanrisul::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const bool Cnab240 = Boleto().LayoutRemessa == c240;
  const int Codigo =
      static_cast<int>(InteiroDoTexto(ConverteOcorrenciaParaCodigo(Tipo)).value_or(0));
  const char* Texto =
      Codigo == 2 && Tipo != toRetornoRegistroConfirmado
          ? nullptr
          : ProcuraTexto(Cnab240 ? std::span<const TMotivoOcorrencia>(Textos240Banrisul)
                                 : std::span<const TMotivoOcorrencia>(Textos400Banrisul),
                         Codigo);
  if (Texto) return Texto;
  return Cnab240 ? "" : OutrasOcorrencias;
}

std::string TVEZuBanrisul::DescreveMotivoRejeicaoTexto(TVEZuTipoOcorrencia Tipo,
                                                       const std::string& CodigoMotivo) {
  const std::string Codigo = Utf8::Apara(CodigoMotivo);
  if (const char* Texto = ProcuraMotivoTexto(MotivosComLetras, Tipo, Codigo)) return Texto;
  const int Numero = static_cast<int>(InteiroDoTexto(Codigo).value_or(0));
  if (const char* Texto = ProcuraMotivo(MotivosBanrisul, Tipo, Numero)) return Texto;
  return ZerosEsquerda(Numero, 2) + " - Outros Motivos";
}

TVEZuTipoOcorrencia TVEZuBanrisul::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  return TipoDoComando({ComandosRemessaBanrisul}, Codigo);
}
