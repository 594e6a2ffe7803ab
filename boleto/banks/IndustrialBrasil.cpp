#include "boleto/banks/IndustrialBrasil.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// Remittance commands of Industrial do Brasil; another kind is "01".
constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
} ComandosIndustrialBrasil[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaNaoProtestar, "10"},
    {toRemessaSustarProtesto, "18"},
    {toRemessaAlterarValorTitulo, "47"},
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
  return Utf8::Maiusculas("01REMESSA01" + PreencheDireita("COBRANCA", 15) +
                          PreencheDireita(CodigoEmpresa, 20) + PreencheDireita(Cedente().Nome, 30) +
                          ZerosEsquerda(Numero, 3) + PreencheDireita(NomeBanco, 15) +
                          Data6(Boleto().Relogio()) + Brancos(294) + "000001");
}

void TVEZuBancoFamiliaIndustrial::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  Remessa.push_back(MontaLinhaCabecalho(Cedente().CodigoCedente, Nome));
}

std::string TVEZuBancoFamiliaIndustrial::EscreveCabecalhoRemessa240(int) {
  throw EVEZuException("Não implementado CNAB240");
}

void TVEZuBancoFamiliaIndustrial::MontaRegistroTipo4(const TVEZuTitulo& Titulo,
                                                     TVEZuRemessa Remessa) {
  const TVEZuListadeNFes& Notas = Titulo.ListaDadosNFe;
  for (size_t Inicio = 0; Inicio < Notas.size(); Inicio += 3) {
    std::string Registro = "4";
    for (size_t Indice = Inicio; Indice < Inicio + 3; ++Indice) {
      if (Indice >= Notas.size()) {
        Registro += Brancos(15) + Zeros(65);
        continue;
      }
      const TVEZuDadosNFe& Nota = Notas[Indice];
      Registro += PreencheDireita(Nota.NumNFe, 15) + ValorEmCentavos(Nota.ValorNFe, 13) +
                  FormatDateTime("ddmmyyyy", Nota.EmissaoNFe) + PreencheEsquerda(Nota.ChaveNFe, 44);
    }
    Registro += Brancos(153) + ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
    Remessa.push_back(Registro);
  }
}

std::string TVEZuBancoFamiliaIndustrial::MontaRegistroTipo1(
    const TCamposTipo1& Campos, const TVEZuTitulo& Titulo,
    TVEZuRemessa Remessa) {
  return Utf8::Maiusculas(
      "1" + PreencheDireita(Campos.Inscricao, 16) + PreencheDireita(Campos.Empresa, 20) +
      PreencheDireita(Campos.Controle, 25) + PreencheDireita(Campos.NossoNumero, 11) +
      PreencheDireita(Campos.Livre, 16) + PreencheDireita(Campos.TipoMulta, 1) +
      PreencheEsquerda(Campos.ValorMulta, 13) + PreencheEsquerda(Campos.DiasMulta, 2) + Brancos(2) +
      PreencheDireita(Campos.Carteira, 1) + PreencheDireita(Campos.Comando, 2) +
      PreencheDireita(Campos.Documento, 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + ZerosEsquerda(Numero, 3) + "0000" + "0" +
      PreencheDireita(Campos.Especie, 2) + PegaAceiteAN(Titulo) + Data6(Titulo.DataDocumento) +
      PreencheDireita(Campos.Instrucoes, 4) + ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      PreencheDireita(Campos.DataDesconto, 6) + ValorEmCentavos(Titulo.ValorDesconto, 13) +
      PreencheEsquerda(Campos.IOF, 13) + ValorEmCentavos(Titulo.ValorAbatimento, 13) +
      PreencheDireita(Campos.Pagador, 133) + PreencheDireita(Campos.Avalista, 40) +
      PreencheEsquerda(Campos.DiasProtesto, 2) + "0" +
      ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}

std::string TVEZuBancoFamiliaIndustrial::MontaPagador(const TVEZuTitulo& Titulo,
                                                      const std::string& TipoInscricao,
                                                      const std::string& Endereco,
                                                      bool SemAcentos) {
  const TVEZuSacado& S = Titulo.Sacado;
  const auto Texto = [SemAcentos](const std::string& Valor) {
    return SemAcentos ? Plano(Valor) : Valor;
  };
  return PreencheEsquerda(TipoInscricao, 2) + PreencheEsquerda(SoDigitos(S.CNPJCPF), 14) +
         PreencheDireita(Texto(S.NomeSacado), 30) + Brancos(10) + PreencheDireita(Endereco, 40) +
         PreencheDireita(Texto(S.Bairro), 12) + PreencheEsquerda(SoDigitos(S.CEP), 8) +
         PreencheDireita(Texto(S.Cidade), 15) + PreencheDireita(Texto(S.UF), 2);
}

std::string TVEZuBancoFamiliaIndustrial::MontaLinhaTipo5(const TVEZuTitulo& Titulo,
                                                         const std::string& TipoInscricao,
                                                         bool SemAcentos,
                                                         TVEZuRemessa Remessa) {
  const TVEZuSacadoAvalista& A = Titulo.Sacado.SacadoAvalista;
  const auto Texto = [SemAcentos](const std::string& Valor) {
    return SemAcentos ? Plano(Valor) : Valor;
  };
  return Utf8::Maiusculas(
      "5" + Brancos(120) + PreencheEsquerda(TipoInscricao, 2) +
      PreencheEsquerda(SoDigitos(A.CNPJCPF), 14) +
      PreencheDireita(Texto(A.Logradouro) + " " + A.Numero + " " + A.Complemento, 40) +
      PreencheDireita(Texto(A.Bairro), 12) + PreencheEsquerda(SoDigitos(A.CEP), 8) +
      PreencheDireita(Texto(A.Cidade), 15) + PreencheDireita(Texto(A.UF), 2) + Brancos(180) +
      ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6));
}

std::string TVEZuBancoFamiliaIndustrial::MontaRegistro20(const std::vector<std::string>& Linhas,
                                                         int Sequencia, bool SemAcentos) {
  std::string Registro = "20";
  for (size_t Indice = 0; Indice < 5; ++Indice) {
    const std::string Linha = Indice < Linhas.size() ? Linhas[Indice] : std::string();
    Registro += PreencheDireita(SemAcentos ? Plano(Linha) : Linha, 69);
  }
  return Utf8::Maiusculas(Registro + Brancos(47) + ZerosEsquerda(Sequencia + 1, 6));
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
    Multa = InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 2);
  } else if (Titulo.PercentualMulta > 0) {
    TipoMulta = "2";
    Multa = InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 4);
  }

  const int64_t Carteira = NumeroOuZero(Titulo.Carteira());
  std::string CodigoCarteira = "0";
  if (Carteira == 4 || Carteira == 110) CodigoCarteira = "4";
  if (Carteira == 6 || Carteira == 121) CodigoCarteira = "6";

  std::string Comando = "01";
  for (const auto& Linha : ComandosIndustrialBrasil)
    if (Linha.Tipo == Titulo.Ocorrencia.Tipo) Comando = Linha.Codigo;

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
  if (!Titulo.ListaDadosNFe.empty()) MontaRegistroTipo4(Titulo, Remessa);
}

void TVEZuBancoIndustrialBrasil::MontaRegistroTipo5(const TVEZuTitulo& Titulo,
                                                    TVEZuRemessa Remessa) {
  const TVEZuSacadoAvalista& A = Titulo.Sacado.SacadoAvalista;
  if (A.CNPJCPF.empty()) return;
  Remessa.push_back(MontaLinhaTipo5(Titulo, A.Pessoa == pFisica ? "03" : "04", true, Remessa));
}
