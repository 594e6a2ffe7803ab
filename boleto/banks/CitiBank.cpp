#include "boleto/banks/CitiBank.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// The title's place in the list, from 0.
size_t IndiceDoTitulo(const TComponenteBoleto& Boleto, const TVEZuTitulo& Titulo) {
  const TListadeBoletos& Lista = Boleto.ListadeBoletos;
  for (size_t I = 0; I < Lista.Quantidade(); ++I)
    if (&Lista.PegaTitulo(I) == &Titulo) return I;
  return Lista.Quantidade();
}

std::string CodigoComandoCitiBank(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar:
      return "02";
    case toRemessaConcederAbatimento:
      return "04";
    case toRemessaAlterarVencimento:
      return "06";
    case toRemessaConcederDesconto:
      return "07";
    case toRemessaProtestar:
      return "09";
    case toRemessaSustarProtesto:
      return "11";
    default:
      return "01";
  }
}

std::string Emissor(TVEZuResponEmissao Responsavel) {
  if (Responsavel == tbCliEmite) return "2";
  if (Responsavel == tbBancoEmite) return "1";
  throw EVEZuException(
      "O Citibank aceita na remessa só a emissão pelo cliente ou pelo banco (ResponEmissao).");
}

}  // namespace

constinit const LayoutBanco LayoutCitiBank{
    .Numero = 745,
    .Digito = 5,
    .Nome = "CITIBANK",
    .TamanhoAgencia = 5,
    .TamanhoCarteira = 3,
    .TamanhoConta = 12,
    .TamanhoMaximoNossoNum = 11,
    .Cria = CriaLayout<TVEZuBancoCitiBank>,
};

void TVEZuBancoCitiBank::ValidaDigitoAgencia() {}

void TVEZuBancoCitiBank::ValidaDigitoConta() {}

std::string TVEZuBancoCitiBank::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.Numero = Titulo.NossoNumero();
  VEZuCalcDigito.Calcula();
  return VEZuCalcDigito.Resto <= 1 ? "0" : std::to_string(11 - VEZuCalcDigito.Resto);
}

std::string TVEZuBancoCitiBank::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Conta = SoDigitos(C.Conta()) + C.ContaDigito;
  return "3" + PreencheEsquerda(Utf8::Copia(Titulo.Carteira(), 0, 3), 3) + Trecho(Conta, 2, 9) +
         Trecho(Titulo.NossoNumero(), 1, 12) + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoCitiBank::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoCitiBank::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  const std::string Agencia = C.Agencia();
  std::string Texto = Agencia.size() > 5 ? Agencia.substr(Agencia.size() - 5) : Agencia;
  if (!Utf8::Apara(C.AgenciaDigito).empty()) Texto += "-" + C.AgenciaDigito;
  Texto += "/" + C.Conta();
  if (!Utf8::Apara(C.ContaDigito).empty()) Texto += "-" + C.ContaDigito;
  return Texto;
}

std::string TVEZuBancoCitiBank::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  // A remittance cut short by a refused title leaves no total behind.
  ValorTotalRemessa = Currency(0);
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const std::string Inscricao = C.TipoInscricao == pFisica ? "1" : "2";
  const std::string Documento = SoDigitos(C.CNPJCPF());
  using enum TFormatoCnab;
  const std::string Arquivo = MontaRegistroCnab(240, InicioCabecalhoArquivo240(Numero), {
      {18, 1, Alfa, Inscricao},
      {19, 14, Numerico, Documento},
      {33, 20, Alfa, C.CodigoCedente},
      {53, 5, Alfa, "00000"},
      {58, 1, Alfa},
      {59, 12, Digitos, C.Conta()},
      {71, 1, Alfa},
      {72, 1, Alfa},
      {73, 30, Alfa, C.Nome},
      {103, 30, Alfa, "CITIBANK"},
      {133, 10, Alfa},
      {143, 1, Alfa, "1"},
      {144, 8, DataLonga, Agora},
      {152, 6, Alfa, FormatDateTime("hhnnss", Agora)},
      {158, 6, Inteiro, NumeroRemessa},
      {164, 3, Alfa, "040"},
      {167, 5, Alfa, "01600"},
      {172, 69, Alfa},
  });
  const std::string Lote = MontaRegistroCnab(240, InicioCabecalhoLote240(Numero, 30), {
      {18, 1, Alfa, Inscricao},
      {19, 15, Numerico, Documento},
      {34, 20, Alfa, C.CodigoCedente},
      {54, 5, Alfa, "00000"},
      {59, 1, Alfa},
      {60, 12, Digitos, C.Conta()},
      {72, 1, Alfa},
      {73, 1, Alfa},
      {74, 30, Alfa, C.Nome},
      {104, 80, Alfa},
      {184, 8, Inteiro, 0},
      {192, 8, DataLonga, Agora},
      {200, 8, Inteiro, 0},
      {208, 33, Alfa},
  });
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoCitiBank::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const TDateTime Vencimento = Titulo.Vencimento();
  const std::string Comando = CodigoComandoCitiBank(Titulo.Ocorrencia.Tipo);
  const std::string Emissao = Emissor(C.ResponEmissao);
  const size_t Indice = IndiceDoTitulo(Boleto(), Titulo);

  const std::string Especie = Utf8::Maiusculas(Utf8::Apara(Titulo.EspecieDoc));
  const bool Protesto = Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento;
  const std::string DiasProtesto =
      Protesto ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2) : "00";
  const bool Baixa = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento;
  const bool Desconto = Titulo.ValorDesconto != Currency(0);
  const std::string Modalidade = Utf8::Copia(C.Modalidade, 0, 1);

  const auto Inicio = [&](size_t Ordem, const char* Segmento) {
    return InicioSegmento240(Numero, static_cast<int>(2 * Indice + Ordem), Segmento, Comando);
  };
  using enum TFormatoCnab;
  const std::string P = MontaRegistroCnab(240, Inicio(1, "P"), {
      {18, 5, Alfa, "00000"},
      {23, 1, Alfa},
      {24, 12, Digitos, C.Conta()},
      {36, 1, Alfa},
      {37, 1, Alfa},
      {38, 12, Alfa, Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo)},
      {50, 8, Alfa},
      {58, 1, Alfa, Modalidade},
      {59, 1, Alfa, "1"},
      {60, 1, Alfa},
      {61, 1, Alfa, Emissao},
      {62, 1, Alfa},
      {63, 10, Alfa, Titulo.NumeroDocumento},
      {73, 5, Alfa},
      {78, 8, DataLonga, Vencimento},
      {86, 15, Valor, Titulo.ValorDocumento()},
      {101, 5, Alfa, "00000"},
      {106, 1, Alfa},
      {107, 2, Alfa, Especie == "DM" || Especie == "DMI" ? "03" : "99"},
      {109, 1, Alfa, Aceite(Titulo)},
      {110, 8, DataLonga, Titulo.DataDocumento},
      {118, 1, Alfa, "1"},
      {119, 8, Inteiro, 0},
      {127, 15, Valor, Titulo.ValorMoraJuros},
      {142, 1, Alfa, "1"},
      {143, 8, Alfa, Desconto ? Data8(Vencimento) : Zeros(8)},
      {151, 15, Valor, Titulo.ValorDesconto},
      {166, 15, Valor, Titulo.ValorIOF},
      {181, 15, Valor, Titulo.ValorAbatimento},
      {196, 25, Alfa, Titulo.NumeroDocumento},
      {221, 1, Alfa, Protesto ? "1" : "3"},
      {222, 2, Alfa, DiasProtesto},
      {224, 1, Alfa, Baixa ? "1" : "2"},
      {225, 3, Alfa},
      {228, 2, Alfa, "09"},
      {230, 10, Inteiro, 0},
      {240, 1, Alfa},
  });

  const std::string Cep = PreencheEsquerda(SoDigitos(Sacado.CEP), 8);
  const std::string DocumentoAvalista = PreencheEsquerda(SoDigitos(Avalista.CNPJCPF), 15);
  const bool SemAvalista = DocumentoAvalista == Zeros(15);
  const std::string Endereco =
      Utf8::Apara(Sacado.Numero.empty() ? Sacado.Logradouro
                                        : Sacado.Logradouro + ", " + Sacado.Numero);
  const std::string Q = MontaRegistroCnab(240, Inicio(2, "Q"), {
      {18, 1, Alfa, CodigoPessoa(Sacado.Pessoa)},
      {19, 15, Digitos, Sacado.CNPJCPF},
      {34, 40, Alfa, Sacado.NomeSacado},
      {74, 40, Alfa, Endereco},
      {114, 15, Alfa, Sacado.Bairro},
      {129, 5, Alfa, Trecho(Cep, 1, 5)},
      {134, 3, Alfa, Trecho(Cep, 6, 3)},
      {137, 15, Alfa, Sacado.Cidade},
      {152, 2, Alfa, Sacado.UF},
      {154, 1, Alfa, SemAvalista ? "0" : CodigoPessoa(Avalista.Pessoa)},
      {155, 15, Alfa, DocumentoAvalista},
      {170, 40, Alfa, Avalista.NomeAvalista},
      {210, 3, Alfa, "000"},
      {213, 3, Alfa, "000"},
      {216, 3, Alfa, "000"},
      {219, 22, Alfa},
  });

  ValorTotalRemessa += Titulo.ValorDocumento();
  return P + "\r\n" + Q;
}

std::string TVEZuBancoCitiBank::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const Currency Total = ValorTotalRemessa;
  ValorTotalRemessa = Currency(0);
  const int64_t Itens = static_cast<int64_t>(Remessa.size());
  using enum TFormatoCnab;
  const std::string Lote = MontaRegistroCnab(240, InicioRodapeLote240(Numero), {
      {18, 6, Inteiro, 2 * Itens},
      {24, 6, Inteiro, Itens - 1},
      {30, 17, Valor, Total},
      {47, 6, Inteiro, 0},
      {53, 17, Inteiro, 0},
      {70, 6, Inteiro, 0},
      {76, 17, Inteiro, 0},
      {93, 6, Inteiro, 0},
      {99, 17, Inteiro, 0},
      {116, 125, Alfa},
  });
  return Lote + "\r\n" + MontaRodapeArquivo240(Numero, static_cast<int>(2 * Itens + 2));
}

void TVEZuBancoCitiBank::EscreveCabecalhoRemessa400(int, TVEZuRemessa) {
  throw EVEZuException("Não permitido para o layout deste banco.");
}

void TVEZuBancoCitiBank::MontaDetalheRemessa400(const TVEZuTitulo&, TVEZuRemessa) {
  throw EVEZuException("Não permitido para o layout deste banco.");
}
