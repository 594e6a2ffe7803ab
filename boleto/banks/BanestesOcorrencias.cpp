#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Banestes.h"
#include "boleto/banks/RetornoBaneseBanestes.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

struct TComando {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
};

constexpr TComando Comandos240Banestes[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {toRemessaCancelarInstrucaoProtesto, "11"},
    {toRemessaNaoCobrarJurosMora, "13"},
    {toRemessaAlterarOutrosDados, "31"},
    {toRemessaAlterarJurosEMora, "12"},
    {toRemessaAlterarValorPercentualMulta, "14"},
    {toRemessaDispensarCobrancaDeMulta, "15"},
    {toRemessaAlterarValorDataDeDesconto, "16"},
    {toRemessaAlterarValorDeAbatimento, "18"},
    {toRemessaAlterarNumeroDoTituloDoBeneficiario, "21"},
    {toRemessaAlterarDadosPagador, "23"},
    {toRemessaAlterarDadosSacadorAvalista, "24"},
    {toRemessaRecusaAlegacaoDoPagador, "30"},
    {toRemessaAlterarDadosRateioDeCredito, "33"},
    {toRemessaPedidoDeCancelamentoDadosDoRateioDeCredito, "34"},
    {toRemessaPedidoDeDesagendamentoDoDebitoAutomatico, "35"},
};

constexpr TComando Comandos400Banestes[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaConcederDesconto, "12"},
    {toRemessaCancelarDesconto, "13"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "20"},
    {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaAlterarSeuNumero, "08"},
    {toRemessaAlterarUsoEmpresa, "07"},
    {toRemessaNaoProtestar, "10"},
    {toRemessaNaoCobrarJurosMora, "11"},
    {toRemessaAlterarJurosEMora, "17"},
    {toRemessaAlterarValorPercentualMulta, "15"},
    {toRemessaDispensarCobrancaDeMulta, "16"},
    {toRemessaAlterarValorDataDeDesconto, "14"},
    {toRemessaAlterarValorDeAbatimento, "19"},
    {toRemessaAlterarDadosPagador, "23"},
    {toRemessaAlterarDadosSacadorAvalista, "24"},
};

// The refusal motives Banestes lists besides those it shares with Banese.
constexpr TMotivoOcorrencia MotivosRecusaBanestes[] = {
    {69, "DÉBITO NÃO AGENDADO - ERRO NOS DADOS DA REMESSA"},
    {70, "DÉBITO NÃO AGENDADO - SACADO NÃO CONSTA DO CADASTRO DE AUTORIZANTE"},
    {71, "DÉBITO NÃO AGENDADO - CEDENTE NÃO AUTORIZADO PELO SACADO"},
    {72, "DÉBITO NÃO AGENDADO - CEDENTE NÃO PARTICIPA DA MODALIDADE DÉBITO AUTOMÁTICO"},
    {73, "DÉBITO NÃO AGENDADO - CÓDIGO DE MOEDA DIFERENTE DE REAL (R$)"},
    {74, "DÉBITO NÃO AGENDADO - DATA VENCIMENTO INVÁLIDA"},
    {75, "DÉBITO NÃO AGENDADO, CONFORME SEU PEDIDO, TÍTULO NÃO REGISTRADO"},
    {76, "DÉBITO NÃO AGENDADO, TIPO/NUM. INSCRIÇÃO DO DEBITADO, INVÁLIDO"},
    {77, "TRANSFERÊNCIA PARA DESCONTO NÃO PERMITIDA PARA A CARTEIRA DO TÍTULO"},
    {78, "DATA INFERIOR OU IGUAL AO VENCIMENTO PARA DÉBITO AUTOMÁTICO"},
    {79, "DATA JUROS DE MORA INVÁLIDO"},
    {80, "DATA DO DESCONTO INVÁLIDA"},
    {81, "TENTATIVAS DE DÉBITO ESGOTADAS - BAIXADO"},
    {82, "TENTATIVAS DE DÉBITO ESGOTADAS - PENDENTE"},
    {83, "LIMITE EXCEDIDO"},
    {84, "NÚMERO AUTORIZAÇÃO INEXISTENTE"},
    {85, "TÍTULO COM PAGAMENTO VINCULADO"},
    {86, "SEU NÚMERO INVÁLIDO"},
    {92, "SACADO ELETRÔNICO - DDA"},
    {98, "ERRO NA FORMAÇÃO DO CARNÊ"},
};

constexpr TMotivoOcorrencia MotivosBaixaLiquidacao[] = {
    {1, "POR SALDO"},
    {2, "POR CONTA"},
    {3, "NO PROPRIO BANCO"},
    {4, "COMPENSAÇÃO ELETRONICA"},
    {5, "COMPENSAÇÃO CONVENCIONAL"},
    {6, "POR MEIO ELETRÔNICO"},
    {7, "DEPOIS DE FERIADO LOCAL"},
    {8, "EM CARTÓRIO"},
    {9, "COMANDADA BANCO"},
    {10, "COMANDADA CLIENTE ARQUIVO"},
    {11, "COMANDADA CLIENTE ONLINE"},
    {12, "DECURSO PRAZO CLIENTE"},
    {13, "DECURSO PRAZO BANCO"},
    {14, "PROTESTADO"},
    {15, "TITULO EXCLUIDO"},
};

constexpr TMotivoOcorrencia MotivosArquivo[] = {
    {1, "REMESSA EM DUPLICIDADE"},
    {2, "ERRO NA SEQUÊNCIA DO REGISTRO"},
    {3, "CÓDIGO DO BANCO INVÁLIDO"},
    {4, "CEDENTE NÃO CADASTRADO"},
    {5, "REGISTRO NÃO É HEADER"},
    {6, "ARQUIVO NAO É REMESSA"},
    {7, "SERVIÇO NÃO É COBRANCA"},
    {8, "CONTA CORRENTE DIFERENTE DO REGISTRO HEADER"},
    {9, "CÓDIGO DE OCORRÊNCIA INVÁLIDO"},
    {10, "ERRO NA SEQUÊNCIA DO LOTE"},
    {11, "NÚMERO DO LOTE DO REGISTRO DETALHES DIFERE DO REGISTRO DE HEADER"},
    {12, "FALTA REGISTRO DE TRAILLER DO ARQUIVO"},
    {13, "NÚMERO DO LOTE DO REGISTRO TRAILLER DIFERE DO REGISTRO DE HEADER"},
    {14, "ERRO NA QUANTIDADE DE REGISTRO DO LOTE"},
    {15, "NÚMERO DO LOTE DO REGISTRO TRAILLER INVÁLIDO"},
    {16, "ERRO NA QUANTIDADE DE LOTES DO ARQUIVO"},
    {17, "CÓDIGO DO SEGMENTO FORA DE ORDEM"},
    {18, "CÓDIGO DO REGISTRO FORA DE ORDEM"},
    {19, "CÓDIGO DO REGISTRO INVÁLIDO"},
    {99, "OUTROS MOTIVOS"},
};
// The groups whose unlisted motives read "NN - Outros Motivos".
constexpr TMotivosDoTipo MotivosBanestes[] = {
    {toRetornoAlteracaoDadosRejeitados, MotivosRecusaBanestes, MotivosRecusaBaneseBanestes},
    {toRetornoInstrucaoRejeitada, MotivosRecusaBanestes, MotivosRecusaBaneseBanestes},
    {toRetornoRegistroConfirmado, MotivosRecusaBanestes, MotivosRecusaBaneseBanestes},
    {toRetornoRegistroRecusado, MotivosRecusaBanestes, MotivosRecusaBaneseBanestes},
    {toRetornoBaixado, MotivosBaixaLiquidacao},
    {toRetornoLiquidado, MotivosBaixaLiquidacao},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, MotivosBaixaLiquidacao},
    {toRetornoDebitoTarifas, MotivosTarifaBaneseBanestes},
    {toRetornoTarifaOcorrencias, MotivosTarifaBaneseBanestes},
};

// The group whose unlisted motives have no text.
constexpr TMotivosDoTipo MotivosSemOutros[] = {
    {toRetornoOutrasOcorrencias, MotivosArquivo},
};

}  // namespace

TVEZuTipoOcorrencia TVEZuBancoBanestes::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({OcorrenciasBaneseBanestes, OcorrenciasDebitoRateioBaneseBanestes}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoBanestes::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({OcorrenciasBaneseBanestes, OcorrenciasDebitoRateioBaneseBanestes}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "02";
}

std::string TVEZuBancoBanestes::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const int Codigo =
      static_cast<int>(InteiroDoTexto(ConverteOcorrenciaParaCodigo(Tipo)).value_or(0));
  return TextoDoCodigoDoTipo({OcorrenciasBaneseBanestes, OcorrenciasDebitoRateioBaneseBanestes}, Tipo, Codigo);
}

std::string TVEZuBancoBanestes::ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const std::span<const TComando> Comandos = Boleto().LayoutRemessa == c240
                                                 ? std::span<const TComando>(Comandos240Banestes)
                                                 : std::span<const TComando>(Comandos400Banestes);
  for (const TComando& Comando : Comandos)
    if (Comando.Tipo == Tipo) return Comando.Codigo;
  return "01";
}

std::string TVEZuBancoBanestes::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo,
                                                       int CodigoMotivo) {
  if (const char* Texto = ProcuraMotivo(MotivosSemOutros, Tipo, CodigoMotivo)) return Texto;
  for (const TMotivosDoTipo& DoTipo : MotivosBanestes) {
    if (DoTipo.Tipo != Tipo) continue;
    const char* Texto = ProcuraMotivo(MotivosBanestes, Tipo, CodigoMotivo);
    return Texto ? std::string(Texto) : ZerosEsquerda(CodigoMotivo, 2) + " - Outros Motivos";
  }
  return {};
}
