#include "regras/produtos/ModelosMensagem.h"

namespace {

constexpr int TipoProduto = 1, TipoModelo = 2, TipoFiscal = 3;

std::string SemAtalho(const std::string& Caption) {
  std::string R;
  for (char C : Caption)
    if (C != '&') R += C;
  return R;
}

}  // namespace

const std::vector<TModeloMensagem>& ModelosMensagem() {
  static const std::vector<TModeloMensagem> Modelos{
      {"Mensagem Optante Pelo &Simples Nacional",
       "[[If(EMPRESAOPTANTESIMPLES = \"S\", \"Documento emitido por ME ou EPP optante pelo Simples Nacional.\" || "
       "CHR(13) || CHR(10) || \"Nao gera direito a Credito Fiscal de IPI.\", \"\") || "
       "If(VALORICMSSIMPLES = 0, \"\", CHR(13) || CHR(10) || "
       "\"Permite o aproveitamento do crédito de ICMS no valor de R$ \" || StrCurrency(VALORICMSSIMPLES) || "
       "\"; correspondente a alíquota de \" || StrCurrency(ALIQUOTAICMSSIMPLES) || "
       "\"%; nos termos do art. 23 da Lei Complementar nro.123/06.\")]]"},
      {"Mensagem de Venda para &Zona Franca de Manaus",
       "Total dos Itens: [[StrCurrency(VALOR_TOTAL_ITENS_ZFM)]]\r\n"
       "Desconto Ref.: ICMS 7% = [[StrCurrency(VALOR_ICMS_ZFM)]], Pis 0,65% = [[StrCurrency(VALOR_PIS_ZFM)]] e "
       "Cofins 3% = [[StrCurrency(VALOR_COFINS_ZFM)]]"},
      {"Mensagem de &Total de Impostos",
       "[[If(ValorTotalImpostos = 0, \"\", \"Valor Aproximado dos Impostos R$ \" || StrCurrency(ValorTotalImpostos) || "
       "\" (\" || StrCurrency(PercentualTotalImpostos) || \")%. Fonte IBPT.\")]]"},
      {"Mensagem &DIFAL",
       "[[If(VALORICMSINTERESTUFDESTINO = 0, \"\", \"Valores totais de ICMS Interestadual DIFAL da UF de destino R$ \" || "
       "StrCurrency(VALORICMSINTERESTUFDESTINO))]]"},
      {"Mensagem &FCP-ST",
       "[[If(ValorFCPST = 0, \"\", \"Valor FCP-ST R$ \" || StrCurrency(ValorFCPST) || \".\")]]"},
      {"Mensagem &Beneficiamento - Mão de Obra e Matéria Prima Aplicada",
       "Valor de Mão de Obra R$ [[StrCurrency(VALOR_MAO_OBRA_BENEF)]] - Matéria Prima R$ "
       "[[StrCurrency(VALOR_MATERIA_PRIMA_BENEF)]]. Averbado para Seguro: R$ [[StrCurrency(VALOR_TOTAL_PRODUTOS)]]."},
      {"Mensagem de &Partilha do Icms Interestadual",
       "[[If(VALORICMSINTERESTUFDESTINO = 0, \"\", \"Partilha do ICMS em operação interestadual com consumidor final, "
       "disposto na Emenda Constitucional 87/2015. Valor ICMS para UF Destino (\" || UFDESTINATARIO || \"): R$ \" || "
       "StrCurrency(VALORICMSINTERESTUFDESTINO) || \". Valor FCP para UF Destino: R$ \" || "
       "StrCurrency(VALORFCPUFDESTINO) || \". Valor ICMS UF Remetente (\" || UFEMPRESA || \"): R$ \" || "
       "StrCurrency(VALORICMSINTERESTUFREMETENTE) || \".\")]]"},
  };
  return Modelos;
}

void AplicaModeloMensagem(TMensagemDigitada& Mensagem, const TModeloMensagem& Modelo) {
  if (Mensagem.DescricaoReduzida.empty()) Mensagem.DescricaoReduzida = SemAtalho(Modelo.Caption);
  if (!Mensagem.Descricao.empty() && Mensagem.Descricao.back() != '\n') Mensagem.Descricao += "\r\n";
  Mensagem.Descricao += Modelo.Texto;
  Mensagem.TipoMensagem = TipoModelo;
  AplicaTipoMensagem(Mensagem);
}

bool PermiteEditarHabilitado(int TipoMensagem) { return TipoMensagem == TipoProduto; }

bool ReferenciaHabilitada(int TipoMensagem) { return TipoMensagem == TipoFiscal; }

void AplicaTipoMensagem(TMensagemDigitada& Mensagem) {
  if (!PermiteEditarHabilitado(Mensagem.TipoMensagem)) Mensagem.PermiteEditar = "N";
  if (!ReferenciaHabilitada(Mensagem.TipoMensagem)) Mensagem.Referencia.clear();
}
