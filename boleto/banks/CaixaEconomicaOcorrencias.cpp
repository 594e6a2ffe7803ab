// Caixa Econômica return codes, occurrence and motive texts, one table for
// each LayoutRemessa (CNAB 240 read before the codes shared with SICOB), and
// the remittance commands.
#include <span>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/CaixaEconomica.h"
#include "boleto/banks/MotivosFebraban240.h"
#include "boleto/banks/OcorrenciasCaixa240.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

constexpr TCodigoOcorrencia Ocorrencias240CaixaEconomica[] = {
    {1, toRetornoSolicitacaoImpressaoTituloConfirmada,
     "01-Solicitação de Impressão de Títulos Confirmada"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, nullptr},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado (Baixa por ter sido protestado)"},
    {35, toRetornoConfirmacaoInclusaoBancoSacado, "35-Confirmação de Inclusão Banco de Sacado"},
    {36, toRetornoConfirmacaoAlteracaoBancoSacado, "36-Confirmação de Alteração Banco de Sacado"},
    {37, toRetornoConfirmacaoExclusaoBancoSacado, "37-Confirmação de Exclusão Banco de Sacado"},
    {38, toRetornoEmissaoBloquetoBancoSacado, "38-Emissão de Bloquetos de Banco de Sacado"},
    {39, toRetornoManutencaoSacadoRejeitada, "39-Manutenção de Sacado Rejeitada"},
    {40, toRetornoEntradaTituloBancoSacadoRejeitada,
     "40-Entrada de Título via Banco de Sacado Rejeitada"},
    {41, toRetornoManutencaoBancoSacadoRejeitada, "41-Manutenção de Banco de Sacado Rejeitada"},
    {44, toRetornoBaixaOuLiquidacaoEstornada, "44-Estorno de Baixa / Liquidação"},
    {46, toRetornoLiquidadoOnLine, "46-Liquidação On-line"},
    {47, toRetornoEstornoLiquidacaoOnLine, "47-Estorno de Liquidação On-line"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {61, toRetornoConfirmacaoAlteracaoValorNominal,
     "61-Confirmação de Alteração do Valor Nominal do Título"},
    {62, toRetornoConfirmacaoAlteracaoValorPercentualMinimoMaximo,
     "62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
};

constexpr TCodigoOcorrencia Ocorrencias400CaixaEconomica[] = {
    {1, toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {2, toRetornoBaixaManualConfirmada, "02-Baixa Manual Confirmada"},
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
     "11-Alteração da Opção de Protesto para Devolução Confirmada"},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada,
     "12-Alteração da Opção de Devolução para Protesto Confirmada"},
    {20, toRetornoTituloEmSer, "20-Em Ser"},
    {21, toRetornoLiquidado, "21-Liquidação"},
    {22, toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {23, toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {25, toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {26, toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {27, toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {28, toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {29, toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {30, toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {32, toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {33, toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {34, toRetornoDebitoTarifas, "34-Tarifas Diversas"},
    {99, toRetornoRegistroRecusado, "99-Rejeição do Título"},
};

// The rejection and entry motives that read otherwise than the FEBRABAN
// list, or that it lacks.
constexpr TMotivoOcorrencia Motivos240Rejeicao[] = {
    {2, "02-Código do Registro Inválido"},
    {4, "04-Código do Movimento não Permitido p/ Carteira"},
    {5, "05-Código do Movimento Inválido"},
    {6, "06-Tipo Número Inscrição Cedente Inválido"},
    {7, "07-Agencia/Conta/DV Inválidos"},
    {11, "11-Data de Geração Inválida"},
    {13, "13-Identif. Da Emissão do Bloqueto Inválida"},
    {14, "14-Identif. Da Distribuição do Bloqueto Inválida"},
    {15, "15-Características Cobrança Incompatíveis"},
    {18, "18-Vencimento fora do prazo de operação"},
    {19, "19-Título a Cargo de Bco Correspondentes c/ Vencto Inferior a XX Dias"},
    {35, "35-Valor Abatimento a Conceder Não Confere"},
    {41, "41-Pedido Cancelamento/Sustação p/ Títulos sem Instrução Protesto"},
    {60, "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n"
     "\"Cedente não cadastrado\" ou\r\n"
     "\"Agência Cedente não cadastrada ou desativada\""},
    {64, "64-Entrada Inválida para Cobrança Caucionada"},
    {65, "65-CEP do Sacado não encontrado"},
    {66, "66-Agencia Cobradora não encontrada"},
    {67, "67-Agencia Cedente não encontrada"},
    {68, "68-Movimentação inválida para título"},
    {69, "69-Alteração de dados inválida"},
    {70, "70-Apelido do cliente não cadastrado"},
    {71, "71-Erro na composição do arquivo"},
    {72, "72-Lote de serviço inválido"},
    {73, "73-Código do Cedente inválido"},
    {74, "74-Cedente não pertencente a Cobrança Eletrônica"},
    {75, "75-Nome da Empresa inválido"},
    {76, "76-Nome do Banco inválido"},
    {77, "77-Código da Remessa inválido"},
    {78, "78-Data/Hora Geração do arquivo inválida"},
    {79, "79-Número Sequencial do arquivo inválido"},
    {80, "80-Versão do Lay out do arquivo inválido"},
    {81, "81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
    {82, "82-Literal REMESSA-TESTE - Obrigatório p/ fase testes"},
    {83, "83-Tp Número Inscrição Empresa inválido"},
    {84, "84-Tipo de Operação inválido"},
    {85, "85-Tipo de serviço inválido"},
    {86, "86-Forma de lançamento inválido"},
    {87, "87-Número da remessa inválido"},
    {88, "88-Número da remessa menor/igual remessa anterior"},
    {89, "89-Lote de serviço divergente"},
    {90, "90-Número sequencial do registro inválido"},
    {91, "91-Erro seq de segmento do registro detalhe"},
    {92, "92-Cod movto divergente entre grupo de segm"},
    {93, "93-Qtde registros no lote inválido"},
    {94, "94-Qtde registros no lote divergente"},
    {95, "95-Qtde lotes no arquivo inválido"},
    {96, "96-Qtde lotes no arquivo divergente"},
    {97, "97-Qtde registros no arquivo inválido"},
    {98, "98-Qtde registros no arquivo divergente"},
    {99, "99-Código de DDD inválido"},
};

constexpr TMotivoOcorrencia Motivos240Liquidacao[] = {
    {2, "02-Casa Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {5, "05-Compensação Convencional"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente Bancário"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
    {12, "12-Decurso Prazo - Cliente"},
    {13, "13-Decurso Prazo - Banco"},
    {14, "14-Protestado"},
};

// The tariffs the Caixa words otherwise than the standard table, or adds to it.
constexpr TMotivoOcorrencia Motivos240Tarifas[] = {
    {12, "12-Redisponibilização de Arquivo Retorno Eletrônico"},
    {15, "15-Banco de Sacados"},
    {17, "17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
    {18, "18-Emissão de Bloqueto Pré-impresso CAIXA matricial"},
    {19, "19-Emissão de Bloqueto Pré-impresso CAIXA A4"},
    {20, "20-Emissão de Bloqueto Padrão CAIXA"},
    {21, "21-Emissão de Bloqueto/Carnê"},
    {31, "31-Emissão de Aviso de Vencido"},
    {42, "42-Alteração cadastral de dados do título - sem emissão de aviso"},
    {45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
};

constexpr TMotivoOcorrencia Motivos400Liquidacao[] = {
    {2, "02-Unidade Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente CAIXAqui"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
};

constexpr TMotivoOcorrencia Motivos400Rejeicao[] = {
    {1, "Remessa sem registro tipo 0"},
    {2, "Identificação inválida da Empresa na CAIXA"},
    {3, "Número Inválido da Remessa"},
    {4, "Beneficiário não pertence a Cobrança Eletrônica"},
    {5, "Código da Remessa Inválido"},
    {6, "Literal da Remessa Inválido"},
    {7, "Código de Serviço Inválido"},
    {8, "Literal de Serviço Inválido"},
    {9, "Código do Banco Inválido"},
    {10, "Nome do Banco Inválido"},
    {11, "Data de gravação Inválida"},
    {12, "Número de Remessa já Processada"},
    {13, "Tipo de registro esperado Inválido"},
    {14, "Tipo de Ocorrência Inválido"},
    {15, "Literal Remessa Inválida para fase de Testes"},
    {16, "Identificação da empresa no Registro tipo 0 difere da identificação no Registro Tipo 1"},
    {17, "Identificação na CAIXA inválida (Nosso Número)"},
    {18, "Código da Carteira inválido"},
    {19, "Número seqüencial do Registro Inválido"},
    {20, "Tipo de Inscrição da empresa Inválido"},
    {21, "Número de Inscrição da empresa Inválido"},
    {22, "Literal REM.TST válida somente para a fase de Testes"},
    {23, "Taxa de Comissão de Permanência Inválida"},
    {24, "Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)"},
    {25, "Dígito do Nosso Número não confere"},
    {26, "Data de vencimento inválida"},
    {27, "Valor do título inválido"},
    {28, "Espécie de título Inválida"},
    {29, "Código de Aceite Inválido"},
    {30, "Data de emissão do título inválida"},
    {31, "Instrução de Cobrança 1 Inválida"},
    {32, "Instrução de Cobrança 2 Inválida"},
    {33, "Instrução de Cobrança 3 Inválida"},
    {34, "Valor de Juros Inválido"},
    {35, "Data do Desconto Inválida"},
    {36, "Valor do Desconto Inválido"},
    {37, "Valor do IOF Inválido"},
    {38, "Valor do Abatimento Inválido"},
    {39, "Tipo de Inscrição do Pagador Inválido"},
    {40, "Número de Inscrição do Pagador Inválido"},
    {41, "Número de Inscrição do Pagador obrigatório"},
    {42, "Nome do Pagador obrigatório"},
    {43, "Endereço do Pagador obrigatório"},
    {44, "CEP do Pagador Inválido"},
    {45, "Cidade do Pagador obrigatório"},
    {46, "Estado do Pagador obrigatório"},
    {47, "Data da multa inválida"},
    {48, "Valor da multa inválido"},
    {49, "Prazo de protesto/devolução inválido"},
    {50, "Prazo do protesto inválido"},
    {51, "Prazo de devolução inválido"},
    {52, "Moeda inválida"},
    {53, "“USO DA EMPRESA” obrigatório"},
    {54, "Remessa sem registro tipo 9"},
    {55, "Solicitacao nao permitida para titulo incluido somente para protesto"},
    {56, "Identificacao inválida da empresa na CAIXA"},
    {57, "Identificacao inválida da empresa na CAIXA"},
    {58, "Identificacao inválida da empresa na CAIXA"},
    {59, "Identificacao inválida da empresa na CAIXA"},
    {60, "Identificação da emissão do bloqueto inválida"},
    {61, "Tipo de entrega inválido"},
    {62, "Modalidade do titulo inválida"},
    {63, "Forma de entrega de bloq.inválida para emis. banco"},
    {64, "Forma de entrega de bloq.inválida para emis.cedente"},
    {65, "Forma de emissao de bloqueto inválida"},
    {66, "E-mail inválido"},
    {67, "Número do DDD do celular do sacado inválido"},
    {68, "Número do celular do sacado inválido"},
    {69, "Tipo de mensagem de envio SMS inválido"},
    {70, "Envio de sms do cedente inválido"},
    {71, "Reenvio de SMS diferente de SMS ou SMS e postagem inválido"},
};

constexpr TMotivoOcorrencia Motivos400Tarifas[] = {
    {1, "01-Entrada de Título"},
    {2, "02-Pedido de Baixa"},
    {3, "03-Concessão de Abatimento"},
    {4, "04-Cancelamento de Abatimento"},
    {5, "05-Alteração de Vencimento"},
    {6, "06-Alteração do uso da Empresa"},
    {7, "07-Alteração do Prazo de Protesto"},
    {8, "08-Alteração do Prazo de Devolução"},
    {9, "09-Alteração de outros dados"},
    {10, "10-Alt de dados c/ emissão / emissão de bloqueto"},
    {11, "11-Alteração da opção de Protesto para Devolução"},
    {12, "12-Alteração da opção de Devolução para Protesto"},
};

constexpr TMotivosDoTipo TiposMotivos240[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, Motivos240Rejeicao, MotivosRejeicaoFebraban240},
    {toRetornoInstrucaoRejeitada, Motivos240Rejeicao, MotivosRejeicaoFebraban240},
    {toRetornoRegistroConfirmado, Motivos240Rejeicao, MotivosRejeicaoFebraban240},
    {toRetornoRegistroRecusado, Motivos240Rejeicao, MotivosRejeicaoFebraban240},
    {toRetornoBaixado, Motivos240Liquidacao},
    {toRetornoLiquidado, Motivos240Liquidacao},
    {toRetornoDebitoTarifas, Motivos240Tarifas, MotivosTarifasFebraban240},
};

constexpr TMotivosDoTipo TiposMotivos400[] = {
    {toRetornoBaixado, Motivos400Liquidacao},
    {toRetornoLiquidado, Motivos400Liquidacao},
};

// Kinds whose motives outside the list read as empty, not as "Outros Motivos".
constexpr TMotivosDoTipo TiposMotivos400SemOutros[] = {
    {toRetornoRegistroRecusado, Motivos400Rejeicao},
    {toRetornoTarifaDeManutencaoDeTitulosVencidos, Motivos400Tarifas},
};

struct TComandoRemessaCaixaEconomica {
  int Codigo;
  TVEZuTipoOcorrencia Tipo;
};

constexpr TComandoRemessaCaixaEconomica ComandosRemessaCaixaEconomica[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {12, toRemessaAlterarJurosEMora},
    {13, toRemessaDispensarJuros},
    {14, toRemessaAlterarValorPercentualMulta},
    {15, toRemessaDispensarCobrancaDeMulta},
    {16, toRemessaAlterarValorDataDeDesconto},
    {17, toRemessaNaoConcederDesconto},
    {18, toRemessaAlterarValorDeAbatimento},
    {31, toRemessaAlterarNomeEnderecoSacado},
    {33, toRemessaAlterarDadosRateioDeCredito},
    {34, toRemessaPedidoDeCancelamentoDadosDoRateioDeCredito},
    {37, toRemessaAlterarDadosPagador},
    {47, toRemessaAlterarValorTitulo},
    {48, toRemessaAlterarValorMinimo},
};

// Kind 68 is read from code 48 but written as an entry.
bool ComandoDeIda(const TComandoRemessaCaixaEconomica& C) {
  return C.Tipo != toRemessaAlterarValorMinimo;
}

std::string OutrosMotivos(int Motivo) {
  return PreencheEsquerda(std::to_string(Motivo), 2) + " - Outros Motivos";
}

bool TipoListadoCaixaEconomica(std::span<const TMotivosDoTipo> Tabela, TVEZuTipoOcorrencia Tipo) {
  for (const TMotivosDoTipo& M : Tabela)
    if (M.Tipo == Tipo) return true;
  return false;
}

}  // namespace

std::array<TTabelaOcorrencias, 2> TVEZuCaixaEconomica::TabelasAtuais() const {
  if (LayoutCnab240(Boleto())) return {Ocorrencias240CaixaEconomica, OcorrenciasCaixa240};
  return {Ocorrencias400CaixaEconomica, {}};
}

TVEZuTipoOcorrencia TVEZuCaixaEconomica::ConverteCodigoParaOcorrencia(int Codigo) {
  const auto [Propria, Comum] = TabelasAtuais();
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({Propria, Comum}, Codigo);
  return Linha ? Linha->Tipo : toTipoOcorrenciaNenhum;
}

std::string TVEZuCaixaEconomica::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  for (const TTabelaOcorrencias Tabela : TabelasAtuais())
    for (const TCodigoOcorrencia& Linha : Tabela)
      if (Linha.Tipo == Tipo && Linha.Descricao) return ZerosEsquerda(Linha.Codigo, 2);
  return "";
}

std::string TVEZuCaixaEconomica::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  for (const TTabelaOcorrencias Tabela : TabelasAtuais())
    for (const TCodigoOcorrencia& Linha : Tabela)
      if (Linha.Tipo == Tipo && Linha.Descricao) return Linha.Descricao;
  return "";
}

std::string TVEZuCaixaEconomica::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  const std::span<const TMotivosDoTipo> ComOutros =
      LayoutCnab240(Boleto()) ? std::span<const TMotivosDoTipo>(TiposMotivos240) : TiposMotivos400;
  if (const char* Texto = ProcuraMotivo(ComOutros, Tipo, CodigoMotivo)) return Texto;
  if (TipoListadoCaixaEconomica(ComOutros, Tipo)) return OutrosMotivos(CodigoMotivo);
  if (LayoutCnab240(Boleto())) return "";
  const char* Texto = ProcuraMotivo(TiposMotivos400SemOutros, Tipo, CodigoMotivo);
  return Texto ? Texto : "";
}

TVEZuTipoOcorrencia TVEZuCaixaEconomica::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  for (const TComandoRemessaCaixaEconomica& C : ComandosRemessaCaixaEconomica)
    if (C.Codigo == Codigo) return C.Tipo;
  return toRemessaRegistrar;
}

std::string TVEZuCaixaEconomica::ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  for (const TComandoRemessaCaixaEconomica& C : ComandosRemessaCaixaEconomica)
    if (C.Tipo == Tipo && ComandoDeIda(C)) return ZerosEsquerda(C.Codigo, 2);
  return "01";
}

std::string TVEZuCaixaEconomica::DescreveCanalLiquidacao(int Codigo) {
  for (const TMotivoOcorrencia& M : Motivos240Liquidacao)
    if (M.Codigo == Codigo) return std::string(M.Descricao).substr(3);
  return "";
}
