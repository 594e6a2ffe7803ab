#include "boleto/banks/Bic.h"

#include <cmath>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Bradesco.h"
#include "boleto/banks/EstiloBradesco.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

constexpr TCodigoOcorrencia OcorrenciasBic[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {11, toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos pendentes"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação após baixa ou Título não registrado"},
    {18, toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, toRetornoRecebimentoInstrucaoProtestar,
     "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {23, toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
};

// The detail's command of a kind ("01" without a row), read back the same way
// (toRemessaRegistrar without a row).
constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  int Codigo;
} ComandosBic[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaProtestar, 9},
    {toRemessaCancelarInstrucaoProtestoBaixa, 18},
    {toRemessaCancelarInstrucaoProtesto, 19},
    {toRemessaAlterarNumeroControle, 8},
    {toRemessaOutrasOcorrencias, 31},
};

constexpr struct {
  const char *Especie, *Codigo;
} EspeciesBic[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"},
                   {"CS", "04"}, {"ND", "11"}, {"DS", "12"}};

std::string EspecieBic(const std::string& EspecieDoc) {
  const std::string Aparada = Utf8::Apara(EspecieDoc);
  for (const auto& E : EspeciesBic)
    if (Aparada == E.Especie) return E.Codigo;
  return EspecieDoc;
}

std::string TipoAvalistaBic(const TVEZuSacadoAvalista& Avalista) {
  if (Utf8::Apara(Avalista.NomeAvalista).empty()) return "  ";
  return SoDigitos(Avalista.CNPJCPF).size() == 14 ? "02" : "01";
}

}  // namespace

constinit const LayoutBanco LayoutBic{
    .Numero = 237,
    .Digito = 2,
    .Nome = "Bradesco",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 2,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 6,
    .ModuloMultiplicadorFinal = 7,
    .MontaCampoLivre = [](TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) {
      return CampoLivreBradesco(Banco, Titulo, TVEZuBancoBic::MontaNossoNumeroBase(Titulo));
    },
    .Cria = CriaLayout<TVEZuBancoBic>,
};

std::string TVEZuBancoBic::MontaNossoNumeroBase(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& Cedente = Titulo.VEZuBoleto.Cedente;
  return Utf8::Copia(Cedente.Modalidade, 1, 2) + Cedente.CodigoCedente + Titulo.NossoNumero();
}

std::string TVEZuBancoBic::MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + MontaNossoNumeroBase(Titulo);
}

std::string TVEZuBancoBic::PegaDigitoNossoNumero() {
  return DigitoModulo11ComP(VEZuCalcDigito.Resto);
}

std::string TVEZuBancoBic::CalculaDigitoNossoNumeroRemessa(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.Numero = Cedente().Modalidade + Titulo.NossoNumero();
  VEZuCalcDigito.Calcula();
  const int Resto = VEZuCalcDigito.Resto;
  if (Resto == 0 || Resto == 10) return "1";
  if (Resto == 1) return "0";
  return std::to_string(11 - Resto);
}

std::string TVEZuBancoBic::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia(
      {OcorrenciasBic}, static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo))));
  return Linha ? Linha->Descricao : "";
}

TVEZuTipoOcorrencia TVEZuBancoBic::ConverteCodigoParaOcorrencia(int Codigo) {
  if (Codigo == 99) return toRetornoRegistroRecusado;
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({OcorrenciasBic}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoBic::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({OcorrenciasBic}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "01";
}

std::string TVEZuBancoBic::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  return DescreveMotivoBradesco(vmSemMotivo76, Tipo, CodigoMotivo);
}

std::string TVEZuBancoBic::DescreveMotivoRejeicaoTexto(TVEZuTipoOcorrencia Tipo,
                                                       const std::string& CodigoMotivo) {
  return DescreveMotivoRejeicao(Tipo, static_cast<int>(NumeroOuZero(CodigoMotivo)));
}

TVEZuTipoOcorrencia TVEZuBancoBic::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  for (const auto& Comando : ComandosBic)
    if (Comando.Codigo == Codigo) return Comando.Tipo;
  return toRemessaRegistrar;
}

void TVEZuBancoBic::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                             TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(Utf8::Maiusculas(
      "01REMESSA02" + PreencheDireita("COBRANCA", 15) + PreencheEsquerda(C.CodigoTransmissao, 10) +
      Brancos(7) + PreencheEsquerda(C.Modalidade, 3) + PreencheDireita(C.Nome, 30) + "320" +
      PreencheDireita("BICBANCO", 15) + Data6(Boleto().Relogio()) + "01600BPI" +
      ZerosEsquerda(NumeroRemessa, 7) + Brancos(279) + "000001"));
}

void TVEZuBancoBic::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                           TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  if (PreencheEsquerda(Utf8::Apara(Titulo.Carteira()), 2) != "09")
    throw EVEZuException("Carteira " + Titulo.Carteira() +
                         " não aceita pelo BicBanco: use a carteira 09.");
  std::string Comando = "01";
  for (const auto& Linha : ComandosBic)
    if (Linha.Tipo == Titulo.Ocorrencia.Tipo) Comando = ZerosEsquerda(Linha.Codigo, 2);
  const std::string DigitoNosso =
      C.ResponEmissao != tbCliEmite && Titulo.NossoNumero().empty()
          ? "0"
          : CalculaDigitoNossoNumeroRemessa(Titulo);
  const std::string Nosso = PreencheDireita(Titulo.NossoNumero() + DigitoNosso, 7);
  const std::string Empresa = std::string(C.TipoInscricao == pFisica ? "01" : "02") +
                              PreencheEsquerda(SoDigitos(C.CNPJCPF()), 15) +
                              PreencheEsquerda(C.CodigoTransmissao, 10);
  std::string Instrucao, Dias;
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Titulo.Vencimento()) {
    Instrucao = "0700";
    Dias = ZerosEsquerda(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto), 2);
  } else {
    Instrucao = Comando == "31" ? "9999"
                                : PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) +
                                      PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2);
    Dias = Brancos(2);
  }
  const double Multa = PercentualMultaDoTitulo(Titulo);
  const bool DescontoValido = Titulo.DataDesconto >= EncodeDate(2000, 1, 1);
  Remessa.push_back(Utf8::Maiusculas(
      "1" + Empresa + Brancos(34) + "0" + Nosso + Brancos(37) + "4" + Comando +
      PreencheDireita(Titulo.SeuNumero, 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + "32000900" +
      PreencheDireita(EspecieBic(Titulo.EspecieDoc), 2) + "N" + Data6(Titulo.DataDocumento) +
      Instrucao + ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      (DescontoValido ? Data6(Titulo.DataDesconto) : Zeros(6)) +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + ValorEmCentavos(Titulo.ValorIOF, 13) +
      ValorEmCentavos(Titulo.ValorAbatimento, 13) + CodigoTipoPessoa(Sacado.Pessoa, "99") +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 15) + PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + Sacado.Numero, 40) + PreencheDireita(Sacado.Bairro, 12) +
      PreencheEsquerda(SoDigitos(Sacado.CEP), 8) + PreencheDireita(Sacado.Cidade, 15) +
      PreencheDireita(Sacado.UF, 2) + (Multa > 0 ? "2" : "3") + Data6(Titulo.Vencimento() + 1) +
      ZerosEsquerda(std::llround(Multa * 100), 13) + Brancos(19) + Dias + "9" +
      ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6)));
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  Remessa.push_back(
      Utf8::Maiusculas("2" + Empresa + Brancos(34) + "0" + Nosso + Brancos(37) +
                       PreencheDireita(Sacado.NomeSacado, 40) + TipoAvalistaBic(Avalista) +
                       PreencheEsquerda(SoDigitos(Avalista.CNPJCPF), 15) + Brancos(230) +
                       ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6)));
}

void TVEZuBancoBic::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(393) +
                    ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}

std::string TVEZuBancoBic::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + "/" + MontaNossoNumeroBase(Titulo) + "-" +
         CalculaDigitoNossoNumero(Titulo);
}
