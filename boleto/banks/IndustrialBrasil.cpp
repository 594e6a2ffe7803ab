#include "boleto/banks/IndustrialBrasil.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// Remittance commands of Industrial do Brasil; another kind is "01".
constexpr TComandoRemessa ComandosIndustrialBrasil[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaProtestar, 9},
    {toRemessaNaoProtestar, 10},
    {toRemessaSustarProtesto, 18},
    {toRemessaAlterarValorTitulo, 47},
};

// Document kinds of Industrial do Brasil, compared with their case.
constexpr struct {
  const char* Especie;
  const char* Codigo;
} EspeciesIndustrialBrasil[] = {
    {"DM", "01"}, {"NP", "02"}, {"CHQ", "03"}, {"LC", "04"},  {"RC", "05"},
    {"AS", "08"}, {"DS", "12"}, {"CC", "31"},  {"OUT", "99"},
};

}  // namespace

constinit const LayoutBanco LayoutIndustrialBrasil{
    .Numero = 604,
    .Digito = 1,
    .Nome = "BCO INDUSTRIAL",
    .TamanhoCarteira = 3,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 10,
    .Cria = CriaLayout<TVEZuBancoIndustrialBrasil>,
};

// The family.

std::string TVEZuBancoFamiliaIndustrial::Plano(const std::string& Texto) {
  std::u32string Letras = Utf8::ParaUtf32(Utf8::SemAcentos(Texto));
  for (char32_t& C : Letras)
    if ((C < 32 || C > 126) && C != 8 && C != 10 && C != 13) C = U' ';
  return Utf8::DeUtf32(Letras);
}

std::string TVEZuBancoFamiliaIndustrial::DigitoModulo10(const std::string& Documento) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.Formula = fcModulo10;
  VEZuCalcDigito.PesoInicial = 1;
  VEZuCalcDigito.PesoFinal = 2;
  VEZuCalcDigito.PesoAtual = 2;
  VEZuCalcDigito.Numero = Documento;
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoFamiliaIndustrial::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  return PreencheEsquerda(C.Agencia(), 4) + PreencheEsquerda(PegaCodigoCarteira(Titulo), 3) +
         PreencheEsquerda(C.Operacao, 7) + PreencheEsquerda(Titulo.NossoNumero(), 10) +
         CalculaDigitoModulo10(Titulo);
}

std::string TVEZuBancoFamiliaIndustrial::MontaLinhaCabecalho(const std::string& CodigoEmpresa,
                                                             const std::string& NomeBanco) {
  using enum TFormatoCnab;
  return Utf8::Maiusculas(MontaRegistroCnab(400, InicioCabecalho400(), {
      {27, 20, Alfa, CodigoEmpresa},
      {47, 30, Alfa, Cedente().Nome},
      {77, 3, Inteiro, Numero},
      {80, 15, Alfa, NomeBanco},
      {95, 6, Data, Boleto().Relogio()},
      {101, 294, Alfa},
      {395, 6, Inteiro, 1},
  }));
}

void TVEZuBancoFamiliaIndustrial::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  Remessa.push_back(MontaLinhaCabecalho(Cedente().CodigoCedente, Nome));
}

std::string TVEZuBancoFamiliaIndustrial::EscreveCabecalhoRemessa240(int) {
  throw EVEZuException("Não implementado CNAB240");
}

std::string TVEZuBancoFamiliaIndustrial::MontaRegistroTipo1(
    const TCamposTipo1& Campos, const TVEZuTitulo& Titulo,
    TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  return Utf8::Maiusculas(MontaRegistroCnab(400, {
      {1, 1, Alfa, "1"},
      {2, 16, Alfa, Campos.Inscricao},
      {18, 20, Alfa, Campos.Empresa},
      {38, 25, Alfa, Campos.Controle},
      {63, 11, Alfa, Campos.NossoNumero},
      {74, 16, Alfa, Campos.Livre},
      {90, 1, Alfa, Campos.TipoMulta},
      {91, 13, Numerico, Campos.ValorMulta},
      {104, 2, Numerico, Campos.DiasMulta},
      {106, 2, Alfa},
      {108, 1, Alfa, Campos.Carteira},
      {109, 2, Alfa, Campos.Comando},
      {111, 10, Alfa, Campos.Documento},
      {121, 6, Data, Titulo.Vencimento()},
      {127, 13, Valor, Titulo.ValorDocumento()},
      {140, 3, Inteiro, Numero},
      {143, 4, Alfa, "0000"},
      {147, 1, Alfa, "0"},
      {148, 2, Alfa, Campos.Especie},
      {150, 1, Alfa, PegaAceiteAN(Titulo)},
      {151, 6, Data, Titulo.DataDocumento},
      {157, 4, Alfa, Campos.Instrucoes},
      {161, 13, Valor, Titulo.ValorMoraJuros},
      {174, 6, Alfa, Campos.DataDesconto},
      {180, 13, Valor, Titulo.ValorDesconto},
      {193, 13, Numerico, Campos.IOF},
      {206, 13, Valor, Titulo.ValorAbatimento},
      {219, 133, Alfa, Campos.Pagador},
      {352, 40, Alfa, Campos.Avalista},
      {392, 2, Numerico, Campos.DiasProtesto},
      {394, 1, Alfa, "0"},
      {395, 6, Inteiro, Remessa.size() + 1},
  }));
}

std::string TVEZuBancoFamiliaIndustrial::MontaPagador(const TVEZuTitulo& Titulo,
                                                      const std::string& TipoInscricao,
                                                      const std::string& Endereco,
                                                      bool SemAcentos) {
  const TVEZuSacado& S = Titulo.Sacado;
  const auto Texto = [SemAcentos](const std::string& Valor) {
    return SemAcentos ? Plano(Valor) : Valor;
  };
  using enum TFormatoCnab;
  return MontaRegistroCnab(133, {
      {1, 2, Numerico, TipoInscricao},
      {3, 14, Digitos, S.CNPJCPF},
      {17, 30, Alfa, Texto(S.NomeSacado)},
      {47, 10, Alfa},
      {57, 40, Alfa, Endereco},
      {97, 12, Alfa, Texto(S.Bairro)},
      {109, 8, Digitos, S.CEP},
      {117, 15, Alfa, Texto(S.Cidade)},
      {132, 2, Alfa, Texto(S.UF)},
  });
}

std::string TVEZuBancoFamiliaIndustrial::MontaLinhaTipo5(const TVEZuTitulo& Titulo,
                                                         const std::string& TipoInscricao,
                                                         bool SemAcentos,
                                                         TVEZuRemessa Remessa) {
  const TVEZuSacadoAvalista& A = Titulo.Sacado.SacadoAvalista;
  const auto Texto = [SemAcentos](const std::string& Valor) {
    return SemAcentos ? Plano(Valor) : Valor;
  };
  using enum TFormatoCnab;
  return Utf8::Maiusculas(MontaRegistroCnab(400, {
      {1, 1, Alfa, "5"},
      {2, 120, Alfa},
      {122, 2, Numerico, TipoInscricao},
      {124, 14, Digitos, A.CNPJCPF},
      {138, 40, Alfa, Texto(A.Logradouro) + " " + A.Numero + " " + A.Complemento},
      {178, 12, Alfa, Texto(A.Bairro)},
      {190, 8, Digitos, A.CEP},
      {198, 15, Alfa, Texto(A.Cidade)},
      {213, 2, Alfa, Texto(A.UF)},
      {215, 180, Alfa},
      {395, 6, Inteiro, Remessa.size() + 1},
  }));
}

std::string TVEZuBancoFamiliaIndustrial::MontaRegistro20(const std::vector<std::string>& Linhas,
                                                         int Sequencia, bool SemAcentos) {
  const auto Linha = [&](size_t Indice) {
    const std::string Texto = Indice < Linhas.size() ? Linhas[Indice] : std::string();
    return SemAcentos ? Plano(Texto) : Texto;
  };
  using enum TFormatoCnab;
  return Utf8::Maiusculas(MontaRegistroCnab(400, {
      {1, 2, Alfa, "20"},
      {3, 69, Alfa, Linha(0)},
      {72, 69, Alfa, Linha(1)},
      {141, 69, Alfa, Linha(2)},
      {210, 69, Alfa, Linha(3)},
      {279, 69, Alfa, Linha(4)},
      {348, 47, Alfa},
      {395, 6, Inteiro, Sequencia + 1},
  }));
}

// Industrial do Brasil.

std::string TVEZuBancoIndustrialBrasil::PegaLocalPagamento() {
  return "Pagavel em qualquer banco até o vencimento.";
}

std::string TVEZuBancoIndustrialBrasil::PegaCodigoCarteira(const TVEZuTitulo& Titulo) {
  const std::string& Carteira = Titulo.Carteira();
  if (Carteira == "D" || Carteira == "4") return "110";
  if (Carteira == "6") return "121";
  return Carteira;
}

std::string TVEZuBancoIndustrialBrasil::CalculaDigitoModulo10(const TVEZuTitulo& Titulo) {
  return DigitoModulo10(Cedente().Agencia() + Titulo.Carteira() +
                        PreencheEsquerda(Titulo.NossoNumero(), TamanhoMaximoNossoNum));
}

std::string TVEZuBancoIndustrialBrasil::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return CalculaDigitoModulo10(Titulo);
}

std::string TVEZuBancoIndustrialBrasil::MontaNossoNumeroComAgencia(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + C.AgenciaDigito + "/" + Titulo.Carteira() + "/" +
         PreencheEsquerda(Titulo.NossoNumero(), 10) + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoIndustrialBrasil::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  if (Titulo.Carteira() != "121" && Titulo.Carteira() != "110")
    throw EVEZuException("Carteira Inválida.\r\nUtilize \"121 ou 110\"");
  return MontaNossoNumeroComAgencia(Titulo);
}

std::string TVEZuBancoIndustrialBrasil::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + C.AgenciaDigito + "/" + C.CodigoCedente;
}

int TVEZuBancoIndustrialBrasil::PegaDiasProtesto(const TVEZuTitulo& Titulo) const {
  if (Titulo.DiasDeProtesto == 0 && Titulo.DataProtesto > 0)
    return DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto);
  return Titulo.DiasDeProtesto;
}

void TVEZuBancoIndustrialBrasil::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                        TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& A = S.SacadoAvalista;
  const bool ComAvalista = !A.CNPJCPF.empty();

  // A fixed fine holds its amount in PercentualMulta: written in cents.
  std::string TipoMulta = "0";
  int64_t Multa = 0;
  if (Titulo.MultaValorFixo) {
    TipoMulta = "1";
    Multa = InteiroArredondado(Titulo.PercentualMulta, 2);
  } else if (Titulo.PercentualMulta > Currency(0)) {
    TipoMulta = "2";
    Multa = InteiroArredondado(Titulo.PercentualMulta, 4);
  }

  const int64_t Carteira = NumeroOuZero(Titulo.Carteira());
  std::string CodigoCarteira = "0";
  if (Carteira == 4 || Carteira == 110) CodigoCarteira = "4";
  if (Carteira == 6 || Carteira == 121) CodigoCarteira = "6";

  const std::string Comando = ZerosEsquerda(CodigoDoComando({ComandosIndustrialBrasil}, Titulo.Ocorrencia.Tipo), 2);

  std::string Especie = Titulo.EspecieDoc;
  for (const auto& Linha : EspeciesIndustrialBrasil)
    if (Linha.Especie == Titulo.EspecieDoc) Especie = Linha.Codigo;

  const int DiasProtesto = PegaDiasProtesto(Titulo);
  const TCamposTipo1 Campos{
      .Inscricao = ComAvalista ? (A.Pessoa == pFisica ? "03" : "04") +
                                     PreencheEsquerda(SoDigitos(A.CNPJCPF), 14)
                               : (C.TipoInscricao == pFisica ? "01" : "02") +
                                     PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14),
      .Empresa = C.CodigoCedente,
      .Controle = Titulo.SeuNumero,
      .NossoNumero = PreencheEsquerda(Titulo.NossoNumero(), 10) +
                     PreencheEsquerda(CalculaDigitoNossoNumero(Titulo), 1),
      .TipoMulta = TipoMulta,
      .ValorMulta = ZerosEsquerda(Multa, 13),
      .DiasMulta = Multa > 0 ? "01" : "00",
      .Carteira = CodigoCarteira,
      .Comando = Comando,
      .Documento = Titulo.NumeroDocumento,
      .Especie = Especie,
      .Instrucoes = std::string(DiasProtesto > 0 ? "00" : "10") + "00",
      .DataDesconto = Titulo.DataDesconto > 0 ? Data6(Titulo.DataDesconto) : Zeros(6),
      .IOF = ValorEmCentavos(Titulo.ValorIOF, 13),
      .Pagador = MontaPagador(Titulo, S.Pessoa == pFisica ? "01" : "02",
                              Plano(S.Logradouro) + " " + S.Numero + " " + S.Complemento, true),
      .Avalista = PreencheEsquerda(A.NomeAvalista, 30, U' '),
      .DiasProtesto = DiasProtesto > 0 ? ZerosEsquerda(DiasProtesto, 2) : "00",
  };
  Remessa.push_back(MontaRegistroTipo1(Campos, Titulo, Remessa));
  if (ComAvalista) MontaRegistroTipo5(Titulo, Remessa);
  MontaRegistrosNotas400(Titulo, Remessa);
}

void TVEZuBancoIndustrialBrasil::MontaRegistroTipo5(const TVEZuTitulo& Titulo,
                                                    TVEZuRemessa Remessa) {
  const TVEZuSacadoAvalista& A = Titulo.Sacado.SacadoAvalista;
  if (A.CNPJCPF.empty()) return;
  Remessa.push_back(MontaLinhaTipo5(Titulo, A.Pessoa == pFisica ? "03" : "04", true, Remessa));
}
