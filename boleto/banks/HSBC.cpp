#include "boleto/banks/HSBC.h"

#include <cmath>
#include <optional>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/EstiloBradesco.h"
#include "boleto/banks/Nordeste.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

bool EhCSB(const std::string& Carteira) { return Carteira == "CSB" || Carteira == "1"; }
bool EhCNR(const std::string& Carteira) { return Carteira == "CNR" || Carteira == "2"; }

int64_t NumeroOuErro(const std::string& Texto) {
  const std::optional<int64_t> Numero = InteiroDoTexto(Texto);
  if (!Numero) throw EConvertError("\"" + Texto + "\" não é um número válido.");
  return *Numero;
}

constexpr TCodigoOcorrencia OcorrenciasHSBC[] = {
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
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação após baixa ou Título não registrado"},
    {18, toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, toRetornoRecebimentoInstrucaoProtestar,
     "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, toRetornoRecebimentoInstrucaoAlterarDados, "22-Titulo com Pagamento Cancelado"},
    {23, toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {31, toRetornoLiquidadoPorConta,
     "31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
    {32, toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {38, toRetornoLiquidadoSemRegistro, "38-Liquidação de título não registrado - em dinheiro"},
    // Only from the kind: code 16 reads as a normal liquidation.
    {16, toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
};

// Codes read before the table: kinds whose own code is another.
constexpr TCodigoOcorrencia SoDoCodigo[] = {
    {16, toRetornoLiquidado, ""},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, ""},
    {99, toRetornoRegistroRecusado, ""},
};

std::string EspecieHSBC(const std::string& Especie) {
  constexpr struct {
    const char* Especie;
    const char* Codigo;
  } Codigos[] = {{"DP", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
                 {"DS", "10"}, {"SD", "08"}, {"CE", "09"}, {"PD", "98"}};
  const std::string Aparada = Utf8::Apara(Especie);
  for (const auto& Linha : Codigos)
    if (Aparada == Linha.Especie) return Linha.Codigo;
  return Aparada;
}

// Percent times 100, 4 digits.
std::string Percentual4(double Percentual) {
  return ZerosEsquerda(InteiroArredondado(Currency::DeReal(Percentual), 2), 4);
}

// Positions 206-218 of the detail: a rebate or a fine, by the command and
// the first instruction. A fine given as an amount is used as its percent.
std::string MultaOuAbatimento(const TVEZuTitulo& Titulo, const std::string& Comando) {
  if ((Comando == "04" || Comando == "05") && Titulo.ValorAbatimento > Currency(0))
    return ValorEmCentavos(Titulo.ValorAbatimento, 13);
  const double Percentual = PercentualMultaDoTitulo(Titulo);
  if (Titulo.PercentualMulta <= 0) return Zeros(13);
  const std::string Instrucao = Utf8::Apara(Titulo.Instrucao1);
  const auto Valor = [&] {
    return ValorEmCentavos(PercentualABNT(Titulo.ValorDocumento(), Currency::DeReal(Percentual)),
                           10);
  };
  const auto Dias = [&] {
    return ZerosEsquerda(DiasEntre(Titulo.DataMoraJuros, Titulo.Vencimento()), 3);
  };
  if (Instrucao == "15" || Instrucao == "16")
    return Data6(Titulo.DataMoraJuros) + Percentual4(Percentual) + Brancos(3);
  if (Instrucao == "22") return Valor() + Dias();
  if (Instrucao == "24") return Valor() + "000";
  if (Instrucao == "73" || Instrucao == "74") return Brancos(6) + Percentual4(Percentual) + Dias();
  return Zeros(13);
}

// Agency, "55", agency again, account and its two digits (18 characters).
std::string ContaHSBC(const TVEZuCedente& C) {
  const std::string Agencia = PreencheEsquerda(SoDigitos(C.Agencia()), 4);
  return Agencia + "55" + Agencia + PreencheEsquerda(SoDigitos(C.Conta()) + C.ContaDigito, 7);
}

}  // namespace

constinit const LayoutBanco LayoutHSBC{
    .Numero = 399,
    .Digito = 9,
    .Nome = "HSBC",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 3,
    .TamanhoConta = 5,
    .TamanhoMaximoNossoNum = 13,
    .Cria = CriaLayout<TVEZuBancoHSBC>,
};

bool TVEZuBancoHSBC::CarteiraCSB(const TVEZuTitulo& Titulo) const {
  return EhCSB(Titulo.Carteira());
}

std::string TVEZuBancoHSBC::FormataDataJuliana(TDateTime Data) {
  if (Data == 0) return "0000";
  const int Ano = DecodeDate(Data).Ano;
  const int DiaDoAno = static_cast<int>(std::trunc(Data) - EncodeDate(Ano, 1, 1)) + 1;
  return ZerosEsquerda(DiaDoAno, 3) + std::to_string(Ano % 10);
}

std::string TVEZuBancoHSBC::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  const auto Digito = [this](const std::string& Texto) {
    VEZuCalcDigito.ReiniciaParametros();
    VEZuCalcDigito.Numero = Texto;
    VEZuCalcDigito.Calcula();
    return std::to_string(VEZuCalcDigito.Digito);
  };
  const std::string Numero = PreencheEsquerda(Ultimos(Titulo.NossoNumero(), 13), 13);
  const std::string Primeiro = Digito(Numero);
  const int64_t Soma = NumeroOuErro(Numero + Primeiro + "4") +
                       NumeroOuErro(Cedente().CodigoCedente) +
                       NumeroOuErro(Data6(Titulo.Vencimento()));
  return Primeiro + "4" + Digito(std::to_string(Soma));
}

int TVEZuBancoHSBC::CalculaTamanhoMaximoNossoNumero(const std::string& Carteira, const std::string&,
                                                    const std::string&) {
  const std::string Aparada = Utf8::Apara(Carteira);
  if (Aparada.empty())
    throw EVEZuException("Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
  return EhCSB(Aparada) ? 5 : TamanhoMaximoNossoNum;
}

std::string TVEZuBancoHSBC::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const int Codigo =
      static_cast<int>(InteiroDoTexto(ConverteOcorrenciaParaCodigo(Tipo)).value_or(0));
  return TextoDoCodigoDoTipo({OcorrenciasHSBC}, Tipo, Codigo);
}

TVEZuTipoOcorrencia TVEZuBancoHSBC::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({SoDoCodigo, OcorrenciasHSBC}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoHSBC::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({OcorrenciasHSBC}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "02";
}

std::string TVEZuBancoHSBC::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  return DescreveMotivoBradesco(vmSemMotivo76, Tipo, CodigoMotivo);
}

TVEZuTipoOcorrencia TVEZuBancoHSBC::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  return ComandoRemessa400(Codigo);
}

std::string TVEZuBancoHSBC::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const std::string& Carteira = Titulo.Carteira();
  if (!EhCSB(Carteira) && !EhCNR(Carteira))
    throw EVEZuException("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"");
  const std::string Impresso = PegaNossoNumeroImpresso(Titulo);
  const TVEZuCedente& C = Cedente();
  const std::string CampoLivre =
      EhCSB(Carteira) ? Ultimos(PreencheEsquerda(Impresso, 13), 11) +
                            PreencheEsquerda(SoDigitos(C.Agencia()), 4) +
                            PreencheEsquerda(SoDigitos(C.Conta()), 5) +
                            PreencheEsquerda(SoDigitos(C.ContaDigito), 2) + "00" + "1"
                      : PreencheEsquerda(Utf8::Apara(C.CodigoCedente), 7) +
                            PreencheEsquerda(Ultimos(Titulo.NossoNumero(), 13), 13) +
                            FormataDataJuliana(Titulo.Vencimento()) + "2";
  const std::string Codigo =
      ZerosEsquerda(Numero, 3) + "9" + CalculaFatorVencimento(Titulo.Vencimento()) +
      ZerosEsquerda(InteiroArredondado(Titulo.ValorDocumento(), 2), 10) + CampoLivre;
  return Codigo.substr(0, 4) + CalculaDigitoCodigoBarras(Codigo) + Codigo.substr(4);
}

std::string TVEZuBancoHSBC::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  const std::string& Nosso = Titulo.NossoNumero();
  if (!CarteiraCSB(Titulo)) return Nosso + "-" + CalculaDigitoNossoNumero(Titulo);
  const std::string Base =
      Utf8::Tamanho(Nosso) < 6
          ? PreencheEsquerda(Utf8::Apara(Cedente().Convenio), 5) + Ultimos(Nosso, 5)
          : Ultimos(Nosso, 10);
  return Ultimos(Base, 10) + CalculaDigitoModulo11(Base, 2, 7);
}

std::string TVEZuBancoHSBC::PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  return CarteiraCSB(Titulo) ? C.Agencia() + "-" + C.CodigoCedente : C.CodigoCedente;
}

void TVEZuBancoHSBC::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(Utf8::Maiusculas("01REMESSA01" + PreencheDireita("COBRANCA", 15) + "0" +
                                     ContaHSBC(C) + Brancos(2) + PreencheDireita(C.Nome, 30) +
                                     "399" + PreencheDireita("HSBC", 15) +
                                     Data6(Boleto().Relogio()) + "01600" + "BPI" + Brancos(2) +
                                     "LANCV08" + Brancos(277) + "000001"));
}

void TVEZuBancoHSBC::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                            TVEZuRemessa Remessa) {
  if (!CarteiraCSB(Titulo))
    throw EVEZuException("A remessa do HSBC leva só títulos da carteira CSB: o Nosso Número " +
                         Titulo.NossoNumero() + " é da carteira " + Titulo.Carteira() + ".");
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Comando = CodigoComandoRemessa400(Titulo.Ocorrencia.Tipo);
  const std::string DataDesconto =
      Titulo.DataDesconto >= EncodeDate(2000, 1, 1) ? Data6(Titulo.DataDesconto) : Zeros(6);
  const std::string Cep = PreencheEsquerda(SoDigitos(Sacado.CEP), 8);
  Remessa.push_back(Utf8::Maiusculas(
      "102" + PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + "0" + ContaHSBC(C) + Brancos(2) +
      PreencheDireita(Titulo.SeuNumero, 25) +
      PreencheEsquerda(SoDigitos(PegaNossoNumeroImpresso(Titulo)), 11) + DataDesconto +
      ValorEmCentavos(Titulo.ValorDesconto, 11) + DataDesconto +
      ValorEmCentavos(Titulo.ValorDesconto, 11) + "1" + Comando +
      PreencheDireita(Titulo.NumeroDocumento, 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + "399" + "00000" +
      PreencheDireita(EspecieHSBC(Titulo.EspecieDoc), 2) + "N" + Data6(Titulo.DataDocumento) +
      PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) +
      PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2) +
      ValorEmCentavos(Titulo.ValorMoraJuros, 13) + DataDesconto +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + ValorEmCentavos(Titulo.ValorIOF, 13) +
      MultaOuAbatimento(Titulo, Comando) + CodigoTipoPessoa(Sacado.Pessoa, "99") +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + Sacado.Numero + Sacado.Complemento, 38) + Brancos(2) +
      PreencheDireita(Sacado.Bairro, 12) + Cep.substr(0, 5) + Cep.substr(5, 3) +
      PreencheDireita(Sacado.Cidade, 15) + PreencheDireita(Sacado.UF, 2) +
      PreencheDireita(Sacado.SacadoAvalista.NomeAvalista, 39) +
      (C.ResponEmissao != tbCliEmite ? "S" : " ") +
      (Titulo.DataProtesto > 0
           ? ZerosEsquerda(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto), 2)
           : Brancos(2)) +
      "9" + ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6)));
}

void TVEZuBancoHSBC::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(393) +
                    ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}
