#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Credisis.h"
#include "boleto/banks/MotivosBancoBrasil.h"
#include "boleto/banks/MotivosFebraban240.h"
#include "boleto/banks/OcorrenciasEstiloBancoBrasil400.h"
#include "boleto/banks/OcorrenciasFebraban240.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

// CNAB 400 reads these, then the Banco do Brasil style's, then Depois400.
constexpr TCodigoOcorrencia Ocorrencias400Credisis[] = {
    {3, toRetornoComandoRecusado, "03-Comando recusado"},
    {9, toRetornoBaixaAutomatica, "09-Baixa de Título"},
};

// Code 97 reads as a stay of protest, which goes back as 24.
constexpr TCodigoOcorrencia Depois400[] = {
    {97, toRetornoProtestoSustado, "24-Sustar Protesto"},
};

// Kind 180 is written as 97, the code that reads back as a stay of protest.
constexpr TCodigoOcorrencia Sustacao400[] = {
    {97, toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
};

constexpr TMotivoOcorrencia Liquidacao240Credisis[] = {
    {1, "Por saldo"},
    {2, "Parcial"},
    {3, "No proprio banco"},
    {4, "Compensacao eletronica"},
    {5, "Compensacao convencional"},
    {6, "Por meio eletronico"},
    {7, "Apos feriado local"},
    {8, "Em cartorio"},
    {9, "Comandada banco"},
    {10, "Comandada cliente arquivo"},
    {11, "Comandada cliente on-line"},
    {12, "Decurso prazo - cliente"},
    {13, "Decurso prazo - banco"},
    {30, "Liquidação no Guichê de Caixa em cheque"},
};

// The refusal motives that read otherwise than the unaccented FEBRABAN list,
// or that it lacks.
constexpr TMotivoOcorrencia Rejeicao240[] = {
    {6, "Tipo/numero de inscricao do cedente Invalidos"},
    {45, "Nome do sacado nao informado"},
    {46, "Tipo/numero de inscricao do sacado invalidos"},
    {47, "Endereco do sacado nao informado"},
    {65, "Codigo do banco para debito invalido"},
    {66, "Agencia/conta/DV para debito invalido"},
    {67, "Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {88, "Arquivo em duplicidade"},
    {99, "Contrato inexistente"},
};

// The CNAB 400 write-off and refusal motives that read otherwise than the
// Banco do Brasil lists.
constexpr TMotivoOcorrencia Baixa400[] = {
    {15, "15-Protestado"},
};

constexpr TMotivoOcorrencia Recusa400[] = {
    {67, "66-Título/carne rejeitado"},
};

// Read in order: kind 113 of CNAB 240 finds its settlement list first.
constexpr TMotivosDoTipo Motivos240Credisis[] = {
    {toRetornoBaixaAutomatica, Liquidacao240Credisis},
    {toRetornoLiquidado, Liquidacao240Credisis},
    {toRetornoLiquidadoSemRegistro, Liquidacao240Credisis},
    {toRetornoDebitoTarifas, MotivosTarifasFebraban240},
    {toRetornoRegistroRecusado, Rejeicao240, MotivosRejeicaoSemAcentosFebraban240},
    {toRetornoBaixaAutomatica, MotivosBaixaBancoBrasil},
    {toRetornoBaixaSolicitada, MotivosBaixaBancoBrasil},
    {toRetornoDebitoEmConta, MotivosBaixaBancoBrasil},
    {toRetornoRegistroConfirmado, MotivosEntradaBancoBrasil},
};

constexpr TMotivosDoTipo Motivos400Credisis[] = {
    {toRetornoComandoRecusado, Recusa400, MotivosRecusaBancoBrasil400},
    {toRetornoLiquidado, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoEmCartorio, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoPorConta, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoSaldoRestante, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoSemRegistro, MotivosLiquidacaoBancoBrasil400},
    {toRetornoTipoCobrancaAlterado, MotivosTipoCobrancaBancoBrasil},
    {toRetornoTituloPagoEmCheque, MotivosTipoCobrancaBancoBrasil},
    {toRetornoBaixaAutomatica, Baixa400, MotivosBaixaBancoBrasil},
    {toRetornoBaixaSolicitada, Baixa400, MotivosBaixaBancoBrasil},
    {toRetornoDebitoEmConta, Baixa400, MotivosBaixaBancoBrasil},
    {toRetornoRegistroConfirmado, MotivosEntradaBancoBrasil},
};

}  // namespace

std::string TVEZuBancoCredisis::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const int Codigo = static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo)));
  if (LayoutCnab240(Boleto())) return TextoDoCodigoDoTipo({OcorrenciasFebraban240}, Tipo, Codigo);
  if (const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({Sustacao400}, Tipo))
    return Linha->Descricao;
  return TextoDoCodigoDoTipo({Ocorrencias400Credisis, OcorrenciasEstiloBancoBrasil400, Depois400},
                             Tipo, Codigo);
}

TVEZuTipoOcorrencia TVEZuBancoCredisis::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha =
      LayoutCnab240(Boleto())
          ? ProcuraCodigoOcorrencia({OcorrenciasFebraban240}, Codigo)
          : ProcuraCodigoOcorrencia(
                {Ocorrencias400Credisis, OcorrenciasEstiloBancoBrasil400, Depois400}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoCredisis::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha =
      LayoutCnab240(Boleto())
          ? ProcuraTipoOcorrencia({OcorrenciasFebraban240}, Tipo)
          : ProcuraTipoOcorrencia({Sustacao400, Ocorrencias400Credisis,
                                   OcorrenciasEstiloBancoBrasil400, Depois400},
                                  Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "02";
}

std::string TVEZuBancoCredisis::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  const char* Texto = LayoutCnab240(Boleto())
                          ? ProcuraMotivo(Motivos240Credisis, Tipo, CodigoMotivo)
                          : ProcuraMotivo(Motivos400Credisis, Tipo, CodigoMotivo);
  return Texto ? Texto : "";
}
