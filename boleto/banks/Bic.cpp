#include "boleto/banks/Bic.h"


#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Bradesco.h"
#include "boleto/banks/EspeciesCnab.h"
#include "boleto/banks/EstiloBradesco.h"
#include "boleto/banks/OcorrenciasCorrespondentesBradesco400.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// Read after the correspondents' codes.
constexpr TCodigoOcorrencia OcorrenciasBic[] = {
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
};

std::string EspecieBic(const std::string& EspecieDoc) {
  const char* Codigo = CodigoDaEspecie({EspeciesEstiloBradesco400}, Utf8::Apara(EspecieDoc));
  return Codigo ? Codigo : EspecieDoc;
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
    .DigitoNossoNumeroComP = true,
    .MontaCampoLivre =
        [](TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) {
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
  const TCodigoOcorrencia* Linha =
      ProcuraCodigoOcorrencia({OcorrenciasCorrespondentesBradesco400, OcorrenciasBic},
                              static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo))));
  return Linha ? Linha->Descricao : "";
}

TVEZuTipoOcorrencia TVEZuBancoBic::ConverteCodigoParaOcorrencia(int Codigo) {
  if (Codigo == 99) return toRetornoRegistroRecusado;
  const TCodigoOcorrencia* Linha =
      ProcuraCodigoOcorrencia({OcorrenciasCorrespondentesBradesco400, OcorrenciasBic}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoBic::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({OcorrenciasCorrespondentesBradesco400, OcorrenciasBic}, Tipo);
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
  return TipoDoComando({ComandosCorrespondentesBradesco400}, Codigo);
}

void TVEZuBancoBic::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                             TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, InicioCabecalho400("02"), {
      {27, 10, Numerico, C.CodigoTransmissao},
      {37, 7, Alfa},
      {44, 3, Numerico, C.Modalidade},
      {47, 30, Alfa, C.Nome},
      {77, 3, Alfa, "320"},
      {80, 15, Alfa, "BICBANCO"},
      {95, 6, Data, Boleto().Relogio()},
      {101, 5, Alfa, "01600"},
      {106, 3, Alfa, "BPI"},
      {109, 7, Inteiro, NumeroRemessa},
      {116, 279, Alfa},
      {395, 6, Inteiro, 1},
  });
}

void TVEZuBancoBic::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                           TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  if (PreencheEsquerda(Utf8::Apara(Titulo.Carteira()), 2) != "09")
    throw EVEZuException("Carteira " + Titulo.Carteira() +
                         " não aceita pelo BicBanco: use a carteira 09.");
  const std::string Comando =
      ZerosEsquerda(CodigoDoComando({ComandosCorrespondentesBradesco400}, Titulo.Ocorrencia.Tipo), 2);
  const std::string DigitoNosso =
      C.ResponEmissao != tbCliEmite && Titulo.NossoNumero().empty()
          ? "0"
          : CalculaDigitoNossoNumeroRemessa(Titulo);
  const std::string Nosso = Titulo.NossoNumero() + DigitoNosso;
  std::string Instrucao, Dias;
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Titulo.Vencimento()) {
    Instrucao = "0700";
    Dias = ZerosEsquerda(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto), 2);
  } else {
    Instrucao = Comando == "31" ? "9999"
                                : PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) +
                                      PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2);
  }
  const Currency Multa = PercentualMultaDoTitulo(Titulo, 2);
  const char* const Inscricao = C.TipoInscricao == pFisica ? "01" : "02";
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, {
                                           {1, 1, Alfa, "1"},
                                           {2, 2, Alfa, Inscricao},
                                           {4, 15, Digitos, C.CNPJCPF()},
                                           {19, 10, Numerico, C.CodigoTransmissao},
                                           {29, 34, Alfa},
                                           {63, 1, Alfa, "0"},
                                           {64, 7, Alfa, Nosso},
                                           {71, 37, Alfa},
                                           {108, 1, Alfa, "4"},
                                           {109, 2, Alfa, Comando},
                                           {111, 10, Alfa, Titulo.SeuNumero},
                                           {121, 6, Data, Titulo.Vencimento()},
                                           {127, 13, Valor, Titulo.ValorDocumento()},
                                           {140, 3, Alfa, "320"},
                                           {143, 5, Alfa, "00900"},
                                           {148, 2, Alfa, EspecieBic(Titulo.EspecieDoc)},
                                           {150, 1, Alfa, "N"},
                                           {151, 6, Data, Titulo.DataDocumento},
                                           {157, 4, Alfa, Instrucao},
                                           {161, 13, Valor, Titulo.ValorMoraJuros},
                                           {174, 6, Alfa, Data6Desde2000(Titulo.DataDesconto)},
                                           {180, 13, Valor, Titulo.ValorDesconto},
                                           {193, 13, Valor, Titulo.ValorIOF},
                                           {206, 13, Valor, Titulo.ValorAbatimento},
                                           {219, 2, Alfa, CodigoTipoPessoa(Sacado.Pessoa, "99")},
                                           {221, 15, Digitos, Sacado.CNPJCPF},
                                           {236, 40, Alfa, Sacado.NomeSacado},
                                           {276, 40, Alfa, Sacado.Logradouro + Sacado.Numero},
                                           {316, 12, Alfa, Sacado.Bairro},
                                           {328, 8, Digitos, Sacado.CEP},
                                           {336, 15, Alfa, Sacado.Cidade},
                                           {351, 2, Alfa, Sacado.UF},
                                           {353, 1, Alfa, TemPercentualMulta(Titulo) ? "2" : "3"},
                                           {354, 6, Data, Titulo.Vencimento() + 1},
                                           {360, 13, Inteiro, InteiroArredondado(Multa, 2)},
                                           {373, 19, Alfa},
                                           {392, 2, Alfa, Dias},
                                           {394, 1, Alfa, "9"},
                                           {395, 6, Inteiro, Remessa.size() + 1},
                                       });
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  Remessa.AcrescentaCamposLatinas(400, {
      {1, 1, Alfa, "2"},
      {2, 2, Alfa, Inscricao},
      {4, 15, Digitos, C.CNPJCPF()},
      {19, 10, Numerico, C.CodigoTransmissao},
      {29, 34, Alfa},
      {63, 1, Alfa, "0"},
      {64, 7, Alfa, Nosso},
      {71, 37, Alfa},
      {108, 40, Alfa, Sacado.NomeSacado},
      {148, 2, Alfa, TipoAvalistaBic(Avalista)},
      {150, 15, Digitos, Avalista.CNPJCPF},
      {165, 230, Alfa},
      {395, 6, Inteiro, Remessa.size() + 1},
  });
}

std::string TVEZuBancoBic::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + "/" + MontaNossoNumeroBase(Titulo) + "-" +
         CalculaDigitoNossoNumero(Titulo);
}
