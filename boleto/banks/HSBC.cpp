#include "boleto/banks/HSBC.h"

#include <cmath>
#include <optional>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/EspeciesCnab.h"
#include "boleto/banks/EstiloBradesco.h"
#include "boleto/banks/Nordeste.h"
#include "boleto/banks/OcorrenciasCorrespondentesBradesco400.h"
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

// Read before the correspondents' codes, which it gives in the same words
// but for these.
constexpr TCodigoOcorrencia OcorrenciasHSBC[] = {
    {22, toRetornoRecebimentoInstrucaoAlterarDados, "22-Titulo com Pagamento Cancelado"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
    {31, toRetornoLiquidadoPorConta, "31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
    {38, toRetornoLiquidadoSemRegistro, "38-Liquidação de título não registrado - em dinheiro"},
};

// Codes read before the tables: kinds whose own code is another.
constexpr TCodigoOcorrencia SoDoCodigo[] = {
    {16, toRetornoLiquidado, ""},
    {99, toRetornoRegistroRecusado, ""},
};

std::string EspecieHSBC(const std::string& Especie) {
  constexpr TEspecieCnab Codigos[] = {{"DP", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
                                      {"DS", "10"}, {"SD", "08"}, {"CE", "09"}, {"PD", "98"}};
  const std::string Aparada = Utf8::Apara(Especie);
  const char* Codigo = CodigoDaEspecie({Codigos}, Aparada);
  return Codigo ? Codigo : Aparada;
}

// The fine's percent times 100, 4 digits.
std::string Percentual4(const TVEZuTitulo& Titulo) {
  return ZerosEsquerda(InteiroArredondado(PercentualMultaABNT(Titulo, 2), 2), 4);
}

// Positions 206-218 of the detail: a rebate or a fine, by the command and
// the first instruction. A fine given as an amount is used as its percent.
std::string MultaOuAbatimento(const TVEZuTitulo& Titulo, const std::string& Comando) {
  if ((Comando == "04" || Comando == "05") && Titulo.ValorAbatimento > Currency(0))
    return ValorEmCentavos(Titulo.ValorAbatimento, 13);
  const Currency Percentual = PercentualMultaABNT(Titulo, 4);
  if (Titulo.PercentualMulta <= Currency(0)) return Zeros(13);
  const std::string Instrucao = Utf8::Apara(Titulo.Instrucao1);
  const auto Valor = [&] { return ValorEmCentavos(PercentualABNT(Titulo.ValorDocumento(), Percentual), 10); };
  const auto Dias = [&] {
    return ZerosEsquerda(DiasEntre(Titulo.DataMoraJuros, Titulo.Vencimento()), 3);
  };
  if (Instrucao == "15" || Instrucao == "16") return Data6(Titulo.DataMoraJuros) + Percentual4(Titulo) + Brancos(3);
  if (Instrucao == "22") return Valor() + Dias();
  if (Instrucao == "24") return Valor() + "000";
  if (Instrucao == "73" || Instrucao == "74") return Brancos(6) + Percentual4(Titulo) + Dias();
  return Zeros(13);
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
  return TextoDoCodigoDoTipo({OcorrenciasHSBC, OcorrenciasCorrespondentesBradesco400}, Tipo, Codigo);
}

TVEZuTipoOcorrencia TVEZuBancoHSBC::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha =
      ProcuraCodigoOcorrencia({SoDoCodigo, OcorrenciasHSBC, OcorrenciasCorrespondentesBradesco400}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoHSBC::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha =
      ProcuraTipoOcorrenciaSobreposta(OcorrenciasHSBC, OcorrenciasCorrespondentesBradesco400, Tipo);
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
  const std::string Conta = SoDigitos(C.Conta()) + C.ContaDigito;
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, InicioCabecalho400(), {
      {27, 1, Alfa, "0"},
      {28, 4, Digitos, C.Agencia()},
      {32, 2, Alfa, "55"},
      {34, 4, Digitos, C.Agencia()},
      {38, 7, Numerico, Conta},
      {45, 2, Alfa},
      {47, 30, Alfa, C.Nome},
      {77, 3, Alfa, "399"},
      {80, 15, Alfa, "HSBC"},
      {95, 6, Data, Boleto().Relogio()},
      {101, 5, Alfa, "01600"},
      {106, 3, Alfa, "BPI"},
      {109, 2, Alfa},
      {111, 7, Alfa, "LANCV08"},
      {118, 277, Alfa},
      {395, 6, Inteiro, 1},
  });
}

void TVEZuBancoHSBC::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                            TVEZuRemessa Remessa) {
  if (!CarteiraCSB(Titulo))
    throw EVEZuException("A remessa do HSBC leva só títulos da carteira CSB: o Nosso Número " +
                         Titulo.NossoNumero() + " é da carteira " + Titulo.Carteira() + ".");
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Comando = CodigoComandoRemessa400(Titulo.Ocorrencia.Tipo);
  const std::string DataDesconto = Data6Desde2000(Titulo.DataDesconto);
  const std::string Conta = SoDigitos(C.Conta()) + C.ContaDigito;
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, {
      {1, 1, Alfa, "1"},
      {2, 2, Alfa, "02"},
      {4, 14, Digitos, C.CNPJCPF()},
      {18, 1, Alfa, "0"},
      {19, 4, Digitos, C.Agencia()},
      {23, 2, Alfa, "55"},
      {25, 4, Digitos, C.Agencia()},
      {29, 7, Numerico, Conta},
      {36, 2, Alfa},
      {38, 25, Alfa, Titulo.SeuNumero},
      {63, 11, Digitos, PegaNossoNumeroImpresso(Titulo)},
      {74, 6, Alfa, DataDesconto},
      {80, 11, Valor, Titulo.ValorDesconto},
      {91, 6, Alfa, DataDesconto},
      {97, 11, Valor, Titulo.ValorDesconto},
      {108, 1, Alfa, "1"},
      {109, 2, Alfa, Comando},
      {111, 10, Alfa, Titulo.NumeroDocumento},
      {121, 6, Data, Titulo.Vencimento()},
      {127, 13, Valor, Titulo.ValorDocumento()},
      {140, 3, Alfa, "399"},
      {143, 5, Inteiro, 0},
      {148, 2, Alfa, EspecieHSBC(Titulo.EspecieDoc)},
      {150, 1, Alfa, "N"},
      {151, 6, Data, Titulo.DataDocumento},
      {157, 2, Numerico, Utf8::Apara(Titulo.Instrucao1)},
      {159, 2, Numerico, Utf8::Apara(Titulo.Instrucao2)},
      {161, 13, Valor, Titulo.ValorMoraJuros},
      {174, 6, Alfa, DataDesconto},
      {180, 13, Valor, Titulo.ValorDesconto},
      {193, 13, Valor, Titulo.ValorIOF},
      {206, 13, Alfa, MultaOuAbatimento(Titulo, Comando)},
      {219, 2, Alfa, CodigoTipoPessoa(Sacado.Pessoa, "99")},
      {221, 14, Digitos, Sacado.CNPJCPF},
      {235, 40, Alfa, Sacado.NomeSacado},
      {275, 38, Alfa, Sacado.Logradouro + Sacado.Numero + Sacado.Complemento},
      {313, 2, Alfa},
      {315, 12, Alfa, Sacado.Bairro},
      {327, 8, Digitos, Sacado.CEP},
      {335, 15, Alfa, Sacado.Cidade},
      {350, 2, Alfa, Sacado.UF},
      {352, 39, Alfa, Sacado.SacadoAvalista.NomeAvalista},
      {391, 1, Alfa, C.ResponEmissao != tbCliEmite ? "S" : " "},
      {392, 2, Alfa,
       Titulo.DataProtesto > 0 ? ZerosEsquerda(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto), 2)
                               : ""},
      {394, 1, Alfa, "9"},
      {395, 6, Inteiro, Remessa.size() + 1},
  });
}

