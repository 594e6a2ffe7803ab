#include "boleto/banks/MoneyPlus.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Bradesco.h"
#include "boleto/banks/EstiloBradesco.h"
#include "platform/base/Texto.h"

namespace {

std::string EnderecoMoneyPlus(const TVEZuSacado& Sacado) {
  return Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento;
}

}  // namespace

constinit const LayoutBanco LayoutMoneyPlus{
    .Numero = 274,
    .Digito = 7,
    .Nome = "MONEYPLUS",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 2,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 11,
    .LayoutVersaoArquivo = 84,
    .LayoutVersaoLote = 42,
    .ModuloMultiplicadorInicial = 2,
    .ModuloMultiplicadorFinal = 7,
    .IdentificacaoSistema = "MX",
    .DensidadeGravacao = "06250",
    .MontaCampoLivre =
        [](TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) {
          return CampoLivreBradesco(Banco, Titulo, Titulo.NossoNumero());
        },
    .Cria = CriaLayout<TVEZuBancoBradescoMoneyPlus>,
};

std::string TVEZuBancoBradescoMoneyPlus::PegaDigitoNossoNumero() {
  return DigitoModulo11ComP(VEZuCalcDigito.Resto);
}

std::string TVEZuBancoBradescoMoneyPlus::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + "/" + Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoBradescoMoneyPlus::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  return DescreveOcorrenciaBradesco(*this, Boleto().LayoutRemessa, Tipo);
}

TVEZuTipoOcorrencia TVEZuBancoBradescoMoneyPlus::ConverteCodigoParaOcorrencia(int Codigo) {
  return CodigoParaOcorrenciaBradesco(Boleto().LayoutRemessa, Codigo);
}

std::string TVEZuBancoBradescoMoneyPlus::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  return OcorrenciaParaCodigoBradesco(Boleto().LayoutRemessa, Tipo);
}

std::string TVEZuBancoBradescoMoneyPlus::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo,
                                                                int CodigoMotivo) {
  return DescreveMotivoBradesco(vmCompleta, Tipo, CodigoMotivo);
}

TVEZuTipoOcorrencia TVEZuBancoBradescoMoneyPlus::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  return ComandoBradescoParaOcorrencia(Codigo);
}

std::string TVEZuBancoBradescoMoneyPlus::ConverteOcorrenciaRemessaParaCodigo(
    TVEZuTipoOcorrencia Tipo) {
  return std::string(CodigoComandoBradesco(Boleto().LayoutRemessa, Tipo));
}

double TVEZuBancoBradescoMoneyPlus::CalculaPercentualMulta(const TVEZuTitulo& Titulo) {
  return PercentualMultaDoTitulo(Titulo);
}

std::string TVEZuBancoBradescoMoneyPlus::MontaRegistroTipo1(
    const TVEZuTitulo& Titulo, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TNossoNumeroRemessa Nosso = PegaNossoNumeroRemessa(Titulo);
  const bool Versao2 = LayoutVersaoArquivo == 2;
  const bool DescontoValido = Titulo.DataDesconto >= EncodeDate(2000, 1, 1);
  const int64_t Multa = InteiroArredondado(Currency::DeReal(CalculaPercentualMulta(Titulo)), 2);
  return "1" + Zeros(19) + "0" + ZerosEsquerda(NumeroOuZero(Utf8::Apara(Titulo.Carteira())), 3) +
         ZerosEsquerda(NumeroDosDigitos(C.Agencia()), 5) +
         ZerosEsquerda(NumeroDosDigitos(C.Conta()), 7) +
         PreencheEsquerda(Utf8::Apara(C.ContaDigito), 1) + PreencheDireita(Titulo.SeuNumero, 15) +
         Brancos(10) + (Versao2 ? ZerosEsquerda(Numero, 3) : "000") +
         (Titulo.PercentualMulta > 0 ? "2" : "0") + ZerosEsquerda(Multa, 4) +
         PreencheEsquerda(Nosso.NossoNumero, 11) + PreencheEsquerda(Nosso.Digito, 1) +
         ValorEmCentavos(Titulo.ValorDescontoDiaAntecipacao, 10) +
         (Versao2 ? " " : PreencheDireita(PegaCodigoEmissaoBoleto(Titulo), 1)) + " " + Brancos(10) +
         " " + (Versao2 ? " 01" : "2  ") +
         PreencheEsquerda(ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo), 2) +
         PreencheDireita(Titulo.NumeroDocumento, 10) +
         FormatDateTime("ddmmyy", Titulo.Vencimento()) +
         ValorEmCentavos(Titulo.ValorDocumento(), 13) + Zeros(8) +
         PreencheDireita(PegaCodigoEspecieDoc(Titulo), 2) + "N" +
         FormatDateTime("ddmmyy", Titulo.DataDocumento) +
         (Versao2 ? Brancos(4) : PreencheDireita(MontaInstrucoes400(Titulo), 4)) +
         ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
         (DescontoValido ? FormatDateTime("ddmmyy", Titulo.DataDesconto) : Zeros(6)) +
         ValorEmCentavos(Titulo.ValorDesconto, 13) + ValorEmCentavos(Titulo.ValorIOF, 13) +
         ValorEmCentavos(Titulo.ValorAbatimento, 13) +
         PreencheDireita(PegaTipoInscricaoSacado(Titulo), 2) +
         PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + PreencheDireita(Sacado.NomeSacado, 40) +
         PreencheDireita(EnderecoMoneyPlus(Sacado), 40) + PreencheDireita(Sacado.Mensagem, 12) +
         PreencheEsquerda(SoDigitos(Sacado.CEP), 8) +
         PreencheDireita(Versao2 || Titulo.Mensagem.empty() ? std::string() : Titulo.Mensagem[0],
                         60) +
         ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
}

std::string TVEZuBancoBradescoMoneyPlus::MontaRegistroTipo7(
    const TVEZuTitulo& Titulo, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacadoAvalista& Avalista = Titulo.Sacado.SacadoAvalista;
  return "7" + PreencheDireita(Avalista.Logradouro, 45) +
         PreencheEsquerda(SoDigitos(Avalista.CEP), 8) + PreencheDireita(Avalista.Cidade, 20) +
         PreencheDireita(Avalista.UF, 2) + Brancos(290) + PreencheEsquerda(Titulo.Carteira(), 3) +
         PreencheEsquerda(SoDigitos(C.Agencia()), 5) + PreencheEsquerda(C.Conta(), 7) +
         PreencheEsquerda(C.ContaDigito, 1) + PreencheEsquerda(Titulo.NossoNumero(), 11) +
         PreencheEsquerda(PegaNossoNumeroRemessa(Titulo).Digito, 1) +
         ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
}

void TVEZuBancoBradescoMoneyPlus::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                         TVEZuRemessa Remessa) {
  Remessa.AcrescentaMaiusculas(MontaRegistroTipo1(Titulo, Remessa));
  const std::string Mensagem = MontaRegistroMensagem400(Titulo, static_cast<int>(Remessa.size()));
  if (!Mensagem.empty()) Remessa.AcrescentaMaiusculas(Mensagem);
  if (LayoutVersaoArquivo == 2 && !Titulo.Sacado.SacadoAvalista.NomeAvalista.empty())
    Remessa.AcrescentaMaiusculas(MontaRegistroTipo7(Titulo, Remessa));
}

std::string TVEZuBancoBradescoMoneyPlus::MontaSegmentoP(const TVEZuTitulo& Titulo,
                                                        const std::string& Inicio) {
  const TVEZuCedente& C = Cedente();
  const TDateTime Vencimento = Titulo.Vencimento();
  const bool Protesto = Titulo.DataProtesto > 0 && Titulo.DiasDeProtesto > 0;
  const bool Baixa = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento;
  const std::string Responsavel = PreencheDireita(PegaCodigoResponsavelEmissao(), 1);
  return Inicio + PreencheEsquerda(SoDigitos(C.Agencia()), 5) +
         PreencheDireita(C.AgenciaDigito, 1, U'0') + PreencheEsquerda(C.Conta(), 12) +
         PreencheEsquerda(C.ContaDigito, 1) + " " + PreencheEsquerda(Titulo.Carteira(), 3) +
         "00000" + PreencheEsquerda(Titulo.NossoNumero(), 11) +
         PreencheEsquerda(CalculaDigitoNossoNumero(Titulo), 1) +
         PreencheDireita(PegaCodigoCaracteristicaTitulo(Titulo), 1) + "1" + "1" + Responsavel +
         Responsavel + PreencheDireita(Titulo.NumeroDocumento, 15) +
         FormatDateTime("ddmmyyyy", Vencimento) + ValorEmCentavos(Titulo.ValorDocumento(), 15) +
         "00000" + "0" + PreencheDireita(PegaCodigoEspecieDoc(Titulo), 2) +
         PreencheDireita(PegaAceiteAN(Titulo), 1) +
         FormatDateTime("ddmmyyyy", Titulo.DataDocumento) +
         PreencheDireita(PegaCodigoMora(Titulo), 1) + FormataDataMora(Titulo, "ddmmyyyy") +
         ValorPositivo(Titulo.ValorMoraJuros, 15) + PreencheDireita(PegaCodigoDesconto(Titulo), 1) +
         FormataDataDesconto(Titulo, "ddmmyyyy") + ValorPositivo(Titulo.ValorDesconto, 15) +
         ValorEmCentavos(Titulo.ValorIOF, 15) + ValorEmCentavos(Titulo.ValorAbatimento, 15) +
         PreencheDireita(Titulo.SeuNumero.empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero, 25) +
         (Protesto ? PreencheDireita(PegaCodigoTipoDiasProtesto(Titulo), 1) : "3") +
         (Protesto ? ZerosEsquerda(Titulo.DiasDeProtesto, 2) : "00") + (Baixa ? "1" : "2") +
         (Baixa ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataBaixa), 3) : "000") + "09" +
         Zeros(10) + " ";
}

std::string TVEZuBancoBradescoMoneyPlus::MontaSegmentoQ(const TVEZuTitulo& Titulo,
                                                        const std::string& Inicio) {
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Cep = SoDigitos(Sacado.CEP);
  return Inicio + (Sacado.Pessoa == pJuridica ? "2" : "1") +
         PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 15) + PreencheDireita(Sacado.NomeSacado, 40) +
         PreencheDireita(EnderecoMoneyPlus(Sacado), 40) + PreencheDireita(Sacado.Bairro, 15) +
         PreencheEsquerda(Cep.substr(0, 5), 5) +
         PreencheDireita(Cep.size() > 3 ? Cep.substr(Cep.size() - 3) : Cep, 3) +
         PreencheDireita(Sacado.Cidade, 15) + PreencheDireita(Sacado.UF, 2) + "0" + Zeros(15) +
         Brancos(40) + "000" + Brancos(20) + Brancos(8);
}

std::string TVEZuBancoBradescoMoneyPlus::MontaSegmentoR(const TVEZuTitulo& Titulo,
                                                        const std::string& Inicio) {
  const int64_t Multa = InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 2);
  return Inicio + "0" + Zeros(8) + Zeros(15) + "0" + Zeros(8) + Zeros(15) +
         PreencheDireita(PegaCodigoMulta(Titulo), 1) + FormataDataMulta(Titulo, "ddmmyyyy") +
         (Titulo.PercentualMulta > 0 ? ZerosEsquerda(Multa, 15) : Zeros(15)) + Brancos(10) +
         Brancos(40) + Brancos(40) + Brancos(20) + Zeros(8) + "000" + "00000" + " " + Zeros(12) +
         " " + " " + "3" + Brancos(9);
}

std::string TVEZuBancoBradescoMoneyPlus::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const int64_t Indice = IndiceNaLista(Boleto(), Titulo);
  const std::string Comando =
      PreencheEsquerda(ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo), 2);
  const auto Inicio = [&](int64_t Ordem, const char* Segmento) {
    return ZerosEsquerda(Numero, 3) + "0001" + "3" + ZerosEsquerda(3 * Indice + Ordem, 5) +
           Segmento + " " + Comando;
  };
  return MontaSegmentoP(Titulo, Inicio(1, "P")) + "\r\n" + MontaSegmentoQ(Titulo, Inicio(2, "Q")) +
         "\r\n" + MontaSegmentoR(Titulo, Inicio(3, "R"));
}
