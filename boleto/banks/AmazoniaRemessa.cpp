// Banco da Amazônia CNAB 240 remittance and its file name.
#include <filesystem>
#include <system_error>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Amazonia.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

std::string CodigoComando240(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaConcederDesconto: return "07";
    case toRemessaCancelarDesconto: return "08";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtesto: return "10";
    case toRemessaDispensarJuros: return "31";
    case toRemessaAlterarNomeEnderecoSacado: return "12";
    default: return "01";
  }
}

std::string CodigoEspecieAmazonia(const std::string& EspecieDoc) {
  if (EspecieDoc == "DM") return "02";
  if (EspecieDoc == "RC") return "17";
  if (EspecieDoc == "NP") return "12";
  if (EspecieDoc == "NS") return "16";
  if (EspecieDoc == "ND") return "19";
  if (EspecieDoc == "DS") return "04";
  return EspecieDoc;
}

std::string CodigoEmissor(TVEZuResponEmissao Respon) {
  switch (Respon) {
    case tbCliEmite: return "22";
    case tbBancoEmite: return "11";
    case tbBancoReemite: return "41";
    case tbBancoNaoReemite: return "52";
    default:
      throw EVEZuException(
          "Banco da Amazônia: emissão pré-emitida pelo banco (tbBancoPreEmite) não tem código no "
          "CNAB 240.");
  }
}

bool CarteiraDoBanco(int64_t Carteira) {
  return Carteira == 11 || Carteira == 12 || Carteira == 15 || Carteira == 17 || Carteira == 31 ||
         Carteira == 51;
}

std::string SemAcentosAmazonia(const std::string& Texto) { return RetiraAcentos(Texto); }

}  // namespace

std::string TVEZuBancoAmazonia::MontaNomeArquivoRemessa() {
  const TComponenteBoleto& B = Boleto();
  if (!B.NomeArqRemessa.empty()) return TVEZuBancoClass::MontaNomeArquivoRemessa();
  const std::string Inicio = "VAN_AMZ" + FormatDateTime("yyyymmdd", B.Relogio()) +
                             PreencheEsquerda(Cedente().CodigoCedente, 10) +
                             (B.LayoutRemessa == c240 ? "_CNAB240REM" : "_CNAB400REM");
  const std::filesystem::path Pasta(B.DirArqRemessa);
  for (int Contador = 1; Contador <= 999; ++Contador) {
    const std::filesystem::path Caminho = Pasta / (Inicio + "." + ZerosEsquerda(Contador, 3));
    std::error_code Erro;
    if (!std::filesystem::exists(Caminho, Erro)) return Caminho.string();
  }
  throw EVEZuException("Os arquivos de remessa " + Inicio + ".001 a .999 já existem na pasta " +
                       B.DirArqRemessa + ".");
}

std::string TVEZuBancoAmazonia::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  const TComponenteBoleto& B = Boleto();
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = B.Relogio();
  const std::string Tipo = C.TipoInscricao == pFisica ? "1" : "2";
  using enum TFormatoCnab;
  const std::string Arquivo = MontaRegistroCnab(240, InicioCabecalhoArquivo240(3), {
      {18, 1, Alfa, Tipo},
      {19, 14, Digitos, C.CNPJCPF()},
      {33, 20, Alfa, SoDigitos(C.Convenio)},
      {53, 5, Digitos, C.Agencia()},
      {58, 1, Alfa, C.AgenciaDigito, U'0'},
      {59, 12, Numerico, C.Conta()},
      {71, 1, Alfa, C.ContaDigito, U'0'},
      {72, 1, Alfa},
      {73, 30, Alfa, SemAcentosAmazonia(C.Nome)},
      {103, 30, Alfa, "BANCO DA AMAZONIA"},
      {133, 10, Alfa},
      {143, 1, Alfa, "1"},
      {144, 8, DataLonga, Agora},
      {152, 6, Alfa, FormatDateTime("hhnnss", Agora)},
      {158, 6, Inteiro, NumeroRemessa},
      {164, 3, Alfa, "090"},
      {167, 5, Alfa, "00000"},
      {172, 20, Alfa},
      {192, 20, Alfa, B.Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO"},
      {212, 29, Alfa},
  });
  const std::string Lote = MontaRegistroCnab(240, InicioCabecalhoLote240(3, 47), {
      {18, 1, Alfa, Tipo},
      {19, 15, Digitos, C.CNPJCPF()},
      {34, 20, Alfa, SoDigitos(C.Convenio)},
      {54, 5, Digitos, C.Agencia()},
      {59, 1, Alfa, C.AgenciaDigito, U'0'},
      {60, 12, Numerico, C.Conta()},
      {72, 1, Alfa, C.ContaDigito, U'0'},
      {73, 1, Alfa},
      {74, 30, Alfa, SemAcentosAmazonia(C.Nome)},
      {104, 80, Alfa},
      {184, 8, Inteiro, NumeroRemessa},
      {192, 8, DataLonga, Agora},
      {200, 8, Inteiro, 0},
      {208, 33, Alfa},
  });
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoAmazonia::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TComponenteBoleto& B = Boleto();
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Emissor = CodigoEmissor(C.ResponEmissao);
  int64_t Indice = 0;
  while (Indice < static_cast<int64_t>(B.ListadeBoletos.Quantidade()) &&
         &B.ListadeBoletos.PegaTitulo(static_cast<size_t>(Indice)) != &Titulo)
    ++Indice;
  const std::string Comando = CodigoComando240(Titulo.Ocorrencia.Tipo);

  std::string NossoNumero;
  const bool SemNossoNumero = Titulo.NossoNumero().find_first_not_of('0') == std::string::npos;
  if (CarteiraDoBanco(NumeroOuZero(Titulo.Carteira())) && C.ResponEmissao != tbCliEmite &&
      SemNossoNumero) {
    NossoNumero = "0 ";
  } else {
    const std::string Formatado = FormataNossoNumeroAmazonia(Titulo);
    const size_t Inicio = Formatado.find_first_not_of('0');
    NossoNumero = Inicio == std::string::npos
                      ? Formatado.substr(Formatado.empty() ? 0 : Formatado.size() - 1)
                      : Formatado.substr(Inicio);
    const int Tamanho =
        CalculaTamanhoMaximoNossoNumero(Titulo.Carteira(), Titulo.NossoNumero(), C.Convenio);
    if (Tamanho != 20 && Utf8::Tamanho(C.Convenio) != 7)
      NossoNumero += CalculaDigitoNossoNumero(Titulo);
  }

  const TDateTime Vencimento = Titulo.Vencimento();
  std::string CodigoProtesto = "3", DiasProtesto = "00";
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento) {
    const int Dias = DiasEntre(Vencimento, Titulo.DataProtesto);
    CodigoProtesto = Dias > 5 ? "1" : "2";
    DiasProtesto = ZerosEsquerda(Dias, 2);
  }
  const bool BaixaDepois = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento;
  std::string CodigoBaixa;
  if (Comando == "31" && BaixaDepois)
    CodigoBaixa = "3";
  else if (Titulo.DataProtesto <= 0 || Titulo.DataProtesto <= Vencimento || BaixaDepois)
    CodigoBaixa = "1";
  else
    CodigoBaixa = "2";
  const std::string DiasBaixa =
      BaixaDepois ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataBaixa), 3) : "000";

  const auto Inicio = [&](int64_t Segmento, const char* Nome) {
    return InicioSegmento240(3, static_cast<int>(3 * Indice + Segmento), Nome, Comando);
  };
  const bool ComJuros = Titulo.ValorMoraJuros > Currency();
  const bool ComDesconto = Titulo.ValorDesconto > Currency();
  const bool DataJuros = ComJuros && Titulo.DataMoraJuros > 0;
  const bool DataDesconto = ComDesconto && Titulo.DataDesconto > 0;
  using enum TFormatoCnab;
  const std::string P = MontaRegistroCnab(240, Inicio(1, "P"), {
      {18, 5, Numerico, C.Agencia()},
      {23, 1, Alfa, C.AgenciaDigito, U'0'},
      {24, 12, Numerico, C.Conta()},
      {36, 1, Alfa, C.ContaDigito, U'0'},
      {37, 1, Alfa},
      {38, 20, Alfa, NossoNumero},
      {58, 1, Alfa, std::to_string(NumeroOuZero(Titulo.Carteira()))},
      {59, 1, Alfa, "1"},
      {60, 1, Alfa, std::to_string(C.TipoDocumento == 0 ? 1 : C.TipoDocumento % 10)},
      {61, 2, Alfa, Emissor},
      {63, 15, Alfa, Titulo.NumeroDocumento},
      {78, 8, DataLonga, Vencimento},
      {86, 15, Valor, Titulo.ValorDocumento()},
      {101, 5, Numerico, C.Agencia()},
      {106, 1, Alfa, C.AgenciaDigito, U'0'},
      {107, 2, Alfa, CodigoEspecieAmazonia(Titulo.EspecieDoc)},
      {109, 1, Alfa, Aceite(Titulo)},
      {110, 8, DataLonga, Titulo.DataProcessamento},
      {118, 1, Alfa, ComJuros ? "1" : "3"},
      {119, 8, Alfa, DataJuros ? Data8(Titulo.DataMoraJuros) : "00000000"},
      {127, 15, Valor, ComJuros ? Titulo.ValorMoraJuros : Currency()},
      {142, 1, Alfa, ComDesconto ? (Titulo.DataDesconto > 0 ? "1" : "3") : "0"},
      {143, 8, Alfa, DataDesconto ? Data8(Titulo.DataDesconto) : "00000000"},
      {151, 15, Valor, ComDesconto ? Titulo.ValorDesconto : Currency()},
      {166, 15, Valor, Titulo.ValorIOF},
      {181, 15, Valor, Titulo.ValorAbatimento},
      {196, 25, Alfa, Titulo.SeuNumero},
      {221, 1, Alfa, CodigoProtesto},
      {222, 2, Alfa, DiasProtesto},
      {224, 1, Alfa, CodigoBaixa},
      {225, 3, Alfa, DiasBaixa},
      {228, 2, Alfa, "09"},
      {230, 10, Inteiro, 0},
      {240, 1, Alfa},
  });
  const std::string Q = MontaRegistroCnab(240, Inicio(2, "Q"), {
      {18, 1, Alfa, Sacado.Pessoa == pJuridica ? "2" : "1"},
      {19, 15, Digitos, Sacado.CNPJCPF},
      {34, 40, Alfa, SemAcentosAmazonia(Sacado.NomeSacado)},
      {74, 40, Alfa,
       SemAcentosAmazonia(Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento)},
      {114, 15, Alfa, SemAcentosAmazonia(Sacado.Bairro)},
      {129, 8, Digitos, Sacado.CEP},
      {137, 15, Alfa, SemAcentosAmazonia(Sacado.Cidade)},
      {152, 2, Alfa, SemAcentosAmazonia(Sacado.UF)},
      {154, 1, Alfa, "0"},
      {155, 15, Inteiro, 0},
      {170, 40, Alfa},
      {210, 3, Alfa, "000"},
      {213, 28, Alfa},
  });
  const bool ComMulta = Titulo.PercentualMulta > Currency(0);
  const TDateTime DataMulta = Titulo.DataMulta > 0 ? Titulo.DataMulta : Titulo.DataMoraJuros;
  const std::string R = MontaRegistroCnab(240, Inicio(3, "R"), {
      {18, 1, Alfa, "0"},
      {19, 8, Inteiro, 0},
      {27, 15, Inteiro, 0},
      {42, 1, Alfa, "0"},
      {43, 8, Inteiro, 0},
      {51, 15, Inteiro, 0},
      {66, 1, Alfa, ComMulta ? "2" : "0"},
      {67, 8, Alfa, ComMulta && DataMulta > 0 ? Data8(DataMulta) : "00000000"},
      {75, 15, Inteiro, ComMulta ? InteiroArredondadoAcima(Titulo.PercentualMulta, 2) : 0},
      {90, 110, Alfa},
      {200, 8, Inteiro, 0},
      {208, 3, Alfa, "000"},
      {211, 5, Alfa, "00000"},
      {216, 1, Alfa, "0"},
      {217, 12, Inteiro, 0},
      {229, 1, Alfa, "0"},
      {230, 1, Alfa, "0"},
      {231, 1, Alfa, "0"},
      {232, 9, Alfa},
  });
  return P + "\r\n" + Q + "\r\n" + R;
}

std::string TVEZuBancoAmazonia::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const int64_t Titulos = static_cast<int64_t>(Remessa.size()) - 1;
  using enum TFormatoCnab;
  const std::string Lote = MontaRegistroCnab(240, InicioRodapeLote240(3), {
      {18, 6, Inteiro, 3 * Titulos + 2},
      {24, 6, Inteiro, 0},
      {30, 17, Inteiro, 0},
      {47, 6, Inteiro, 0},
      {53, 17, Inteiro, 0},
      {70, 6, Inteiro, 0},
      {76, 17, Inteiro, 0},
      {93, 6, Inteiro, 0},
      {99, 17, Inteiro, 0},
      {116, 125, Alfa},
  });
  const std::string Arquivo = MontaRegistroCnab(240, {
      {1, 3, Alfa, "003"},
      {4, 4, Alfa, "9999"},
      {8, 1, Alfa, "9"},
      {9, 9, Alfa},
      {18, 6, Inteiro, 1},
      {24, 6, Inteiro, 3 * Titulos + 4},
      {30, 6, Alfa, TamanhoMaximoNossoNum == 20 ? "000003" : ""},
      {36, 205, Alfa},
  });
  return Lote + "\r\n" + Arquivo;
}
