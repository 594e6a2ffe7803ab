#include "boleto/Boleto.h"

#include <climits>
#include <functional>

#include "platform/base/Numero.h"
#include "platform/crypto/Segredos.h"
#include "platform/os/IniFile.h"

namespace {

// Line breaks and "\" written as \n, \r and \\, so that any text is one line of the file.
std::string EscapaLinhas(const std::string& Texto) {
  std::string R;
  for (char C : Texto) {
    if (C == '\\') R += "\\\\";
    else if (C == '\n') R += "\\n";
    else if (C == '\r') R += "\\r";
    else R += C;
  }
  return R;
}

std::string RestauraLinhas(const std::string& Texto) {
  std::string R;
  for (size_t I = 0; I < Texto.size(); ++I) {
    if (Texto[I] != '\\' || I + 1 == Texto.size()) {
      R += Texto[I];
      continue;
    }
    const char Seguinte = Texto[++I];
    R += Seguinte == 'n' ? '\n' : Seguinte == 'r' ? '\r' : Seguinte;
  }
  return R;
}

std::string JuntaLinhas(const std::vector<std::string>& Linhas) {
  std::string R;
  for (size_t I = 0; I < Linhas.size(); ++I) R += (I ? "\n" : "") + Linhas[I];
  return R;
}

std::vector<std::string> SeparaLinhas(const std::string& Texto) {
  std::vector<std::string> R;
  if (Texto.empty()) return R;
  size_t Inicio = 0;
  for (size_t Fim; (Fim = Texto.find('\n', Inicio)) != std::string::npos; Inicio = Fim + 1)
    R.push_back(Texto.substr(Inicio, Fim - Inicio));
  R.push_back(Texto.substr(Inicio));
  return R;
}

struct TContexto {
  const std::string& Secao;
  const TChaveSegredos& Chave;
};

// One saved property: how it goes into the file and how it comes back. A
// property missing from the file keeps its current value.
struct TPropriedade {
  std::function<void(TVEZuBoleto&, TIniFile&, const TContexto&)> Grava;
  std::function<void(TVEZuBoleto&, const TIniFile&, const TContexto&)> Le;
};

template <class TPega, class TAtribui>
TPropriedade TextoPor(const char* Nome, TPega Pega, TAtribui Atribui) {
  return {[=](TVEZuBoleto& B, TIniFile& Ini, const TContexto& C) {
            Ini.WriteString(C.Secao, Nome, EscapaLinhas(Pega(B)));
          },
          [=](TVEZuBoleto& B, const TIniFile& Ini, const TContexto& C) {
            if (Ini.ValueExists(C.Secao, Nome))
              Atribui(B, RestauraLinhas(Ini.ReadString(C.Secao, Nome, "")));
          }};
}

// Written encrypted under the installation's key; read in either stored form.
template <class TPega, class TAtribui>
TPropriedade SegredoPor(const char* Nome, TPega Pega, TAtribui Atribui) {
  return {[=](TVEZuBoleto& B, TIniFile& Ini, const TContexto& C) {
            const std::string Valor = Pega(B);
            Ini.WriteString(C.Secao, Nome, Valor.empty() ? Valor : GravaSegredo(Valor, C.Chave));
          },
          [=](TVEZuBoleto& B, const TIniFile& Ini, const TContexto& C) {
            if (Ini.ValueExists(C.Secao, Nome))
              Atribui(B, LeSegredo(Ini.ReadString(C.Secao, Nome, ""), C.Chave));
          }};
}

// An integer; an enumeration keeps its current value for a number outside 0 to Ultimo.
template <class TPega, class TAtribui>
TPropriedade NumeroPor(const char* Nome, TPega Pega, TAtribui Atribui, int Minimo = INT_MIN,
                       int Maximo = INT_MAX) {
  return {[=](TVEZuBoleto& B, TIniFile& Ini, const TContexto& C) {
            Ini.WriteInteger(C.Secao, Nome, static_cast<int>(Pega(B)));
          },
          [=](TVEZuBoleto& B, const TIniFile& Ini, const TContexto& C) {
            const int Valor = Ini.ReadInteger(C.Secao, Nome, static_cast<int>(Pega(B)));
            if (Valor >= Minimo && Valor <= Maximo) Atribui(B, Valor);
          }};
}

// The same for a field read and written in place (Campo answers a reference).
template <class TCampo>
TPropriedade PropriedadeTexto(const char* Nome, TCampo Campo) {
  return TextoPor(Nome, Campo, [=](TVEZuBoleto& B, const std::string& V) { Campo(B) = V; });
}

template <class TCampo>
TPropriedade Segredo(const char* Nome, TCampo Campo) {
  return SegredoPor(Nome, Campo, [=](TVEZuBoleto& B, const std::string& V) { Campo(B) = V; });
}

template <class TCampo>
TPropriedade Inteiro(const char* Nome, TCampo Campo) {
  return NumeroPor(Nome, Campo, [=](TVEZuBoleto& B, int V) { Campo(B) = V; });
}

template <class TCampo, class TEnumerado>
TPropriedade Enumerado(const char* Nome, TCampo Campo, TEnumerado Ultimo) {
  return NumeroPor(
      Nome, Campo, [=](TVEZuBoleto& B, int V) { Campo(B) = static_cast<TEnumerado>(V); }, 0,
      static_cast<int>(Ultimo));
}

template <class TCampo>
TPropriedade Logico(const char* Nome, TCampo Campo) {
  return {[=](TVEZuBoleto& B, TIniFile& Ini, const TContexto& C) {
            Ini.WriteBool(C.Secao, Nome, Campo(B));
          },
          [=](TVEZuBoleto& B, const TIniFile& Ini, const TContexto& C) {
            Campo(B) = Ini.ReadBool(C.Secao, Nome, Campo(B));
          }};
}

template <class TCampo>
TPropriedade PropriedadeData(const char* Nome, TCampo Campo) {
  return {[=](TVEZuBoleto& B, TIniFile& Ini, const TContexto& C) {
            Ini.WriteString(C.Secao, Nome, TextoDecimal(Campo(B), 8));
          },
          [=](TVEZuBoleto& B, const TIniFile& Ini, const TContexto& C) {
            if (const auto Valor = TentaLeReal(Ini.ReadString(C.Secao, Nome, "")))
              Campo(B) = static_cast<TDateTime>(*Valor);
          }};
}

#define CAMPO(Caminho) [](TVEZuBoleto& B) -> auto& { return B.Caminho; }
#define PEGA(Expressao) [](TVEZuBoleto& B) { return B.Expressao; }
#define ATRIBUI(Metodo) [](TVEZuBoleto& B, const auto& Valor) { B.Metodo(Valor); }

// In the order they are read back. The collection kind comes first: it
// replaces the layout object that the bank's other settings go into. A
// certificate or key comes before its file name, which setting it clears.
const std::vector<TPropriedade>& Propriedades() {
  static const std::vector<TPropriedade> Lista{
      Logico("Homologacao", CAMPO(Homologacao)),
      NumeroPor(
          "Banco.TipoCobranca", PEGA(Banco.TipoCobranca()),
          [](TVEZuBoleto& B, int V) { B.Banco.AtribuiTipoCobranca(TVEZuTipoCobranca(V)); }, 0,
          QuantidadeTiposCobranca - 1),
      NumeroPor("Banco.TamanhoMaximoNossoNum", PEGA(Banco.TamanhoMaximoNossoNum()),
                ATRIBUI(Banco.AtribuiTamanhoMaximoNossoNum)),
      TextoPor(
          "Banco.OrientacoesBanco",
          [](TVEZuBoleto& B) { return JuntaLinhas(B.Banco.OrientacoesBanco()); },
          [](TVEZuBoleto& B, const std::string& V) {
            B.Banco.AtribuiOrientacoesBanco(SeparaLinhas(V));
          }),
      TextoPor("Banco.LocalPagamento", PEGA(Banco.PegaLocalPagamento()),
               ATRIBUI(Banco.AtribuiLocalPagamento)),
      NumeroPor("Banco.LayoutVersaoArquivo", PEGA(Banco.LayoutVersaoArquivo()),
                ATRIBUI(Banco.AtribuiLayoutVersaoArquivo)),
      NumeroPor("Banco.LayoutVersaoLote", PEGA(Banco.LayoutVersaoLote()),
                ATRIBUI(Banco.AtribuiLayoutVersaoLote)),
      NumeroPor("Banco.CasasDecimaisMoraJuros", PEGA(Banco.CasasDecimaisMoraJuros()),
                ATRIBUI(Banco.AtribuiCasasDecimaisMoraJuros)),
      TextoPor("Banco.DensidadeGravacao", PEGA(Banco.DensidadeGravacao()),
               ATRIBUI(Banco.AtribuiDensidadeGravacao)),
      PropriedadeTexto("Banco.CIP", CAMPO(Banco.CIP)),

      PropriedadeTexto("Cedente.Nome", CAMPO(Cedente.Nome)),
      PropriedadeTexto("Cedente.FantasiaCedente", CAMPO(Cedente.FantasiaCedente)),
      PropriedadeTexto("Cedente.CodigoCedente", CAMPO(Cedente.CodigoCedente)),
      PropriedadeTexto("Cedente.CodigoTransmissao", CAMPO(Cedente.CodigoTransmissao)),
      TextoPor("Cedente.Agencia", PEGA(Cedente.Agencia()), ATRIBUI(Cedente.AtribuiAgencia)),
      PropriedadeTexto("Cedente.AgenciaDigito", CAMPO(Cedente.AgenciaDigito)),
      TextoPor("Cedente.Conta", PEGA(Cedente.Conta()), ATRIBUI(Cedente.AtribuiConta)),
      PropriedadeTexto("Cedente.ContaDigito", CAMPO(Cedente.ContaDigito)),
      PropriedadeTexto("Cedente.Modalidade", CAMPO(Cedente.Modalidade)),
      PropriedadeTexto("Cedente.Convenio", CAMPO(Cedente.Convenio)),
      Enumerado("Cedente.TipoCarteira", CAMPO(Cedente.TipoCarteira), tctEletronica),
      Enumerado("Cedente.ResponEmissao", CAMPO(Cedente.ResponEmissao), tbBancoPreEmite),
      Enumerado("Cedente.CaracTitulo", CAMPO(Cedente.CaracTitulo), tcDiretaEspecial),
      TextoPor("Cedente.CNPJCPF", PEGA(Cedente.CNPJCPF()), ATRIBUI(Cedente.AtribuiCNPJCPF)),
      Enumerado("Cedente.TipoInscricao", CAMPO(Cedente.TipoInscricao), pNenhum),
      PropriedadeTexto("Cedente.Logradouro", CAMPO(Cedente.Logradouro)),
      PropriedadeTexto("Cedente.NumeroRes", CAMPO(Cedente.NumeroRes)),
      PropriedadeTexto("Cedente.Complemento", CAMPO(Cedente.Complemento)),
      PropriedadeTexto("Cedente.Bairro", CAMPO(Cedente.Bairro)),
      PropriedadeTexto("Cedente.Cidade", CAMPO(Cedente.Cidade)),
      PropriedadeTexto("Cedente.UF", CAMPO(Cedente.UF)),
      PropriedadeTexto("Cedente.CEP", CAMPO(Cedente.CEP)),
      PropriedadeTexto("Cedente.Telefone", CAMPO(Cedente.Telefone)),
      PropriedadeTexto("Cedente.DigitoVerificadorAgenciaConta",
                       CAMPO(Cedente.DigitoVerificadorAgenciaConta)),
      PropriedadeTexto("Cedente.CedenteWS.ClientID", CAMPO(Cedente.CedenteWS.ClientID)),
      Segredo("Cedente.CedenteWS.ClientSecret", CAMPO(Cedente.CedenteWS.ClientSecret)),
      Segredo("Cedente.CedenteWS.KeyUser", CAMPO(Cedente.CedenteWS.KeyUser)),
      PropriedadeTexto("Cedente.CedenteWS.Scope", CAMPO(Cedente.CedenteWS.Scope)),
      Logico("Cedente.CedenteWS.IndicadorPix", CAMPO(Cedente.CedenteWS.IndicadorPix)),
      Logico("Cedente.CedenteWS.IndicadorEmail", CAMPO(Cedente.CedenteWS.IndicadorEmail)),
      Logico("Cedente.CedenteWS.IndicadorSMS", CAMPO(Cedente.CedenteWS.IndicadorSMS)),
      Enumerado("Cedente.IdentDistribuicao", CAMPO(Cedente.IdentDistribuicao), tbClienteDistribui),
      PropriedadeTexto("Cedente.Operacao", CAMPO(Cedente.Operacao)),
      Enumerado("Cedente.PIX.TipoChavePIX", CAMPO(Cedente.PIX.TipoChavePIX), tchAleatoria),
      PropriedadeTexto("Cedente.PIX.Chave", CAMPO(Cedente.PIX.Chave)),

      PropriedadeTexto("PrefixArqRemessa", CAMPO(PrefixArqRemessa)),
      PropriedadeTexto("NomeArqRemessa", CAMPO(NomeArqRemessa)),
      PropriedadeTexto("DirArqRemessa", CAMPO(DirArqRemessa)),
      PropriedadeTexto("NomeArqRetorno", CAMPO(NomeArqRetorno)),
      PropriedadeTexto("DirArqRetorno", CAMPO(DirArqRetorno)),
      Inteiro("NumeroArquivo", CAMPO(NumeroArquivo)),
      PropriedadeData("DataArquivo", CAMPO(DataArquivo)),
      PropriedadeData("DataCreditoLanc", CAMPO(DataCreditoLanc)),
      Logico("LeCedenteRetorno", CAMPO(LeCedenteRetorno)),
      Enumerado("LayoutRemessa", CAMPO(LayoutRemessa), c240),
      Logico("ImprimirMensagemPadrao", CAMPO(ImprimirMensagemPadrao)),
      Logico("RemoveAcentosArqRemessa", CAMPO(RemoveAcentosArqRemessa)),
      Logico("LerNossoNumeroCompleto", CAMPO(LerNossoNumeroCompleto)),

      Logico("Configuracoes.Arquivos.LogRegistro", CAMPO(Configuracoes.Arquivos.LogRegistro)),
      PropriedadeTexto("Configuracoes.Arquivos.PathGravarRegistro",
                       CAMPO(Configuracoes.Arquivos.PathGravarRegistro)),
      Enumerado("Configuracoes.WebService.SSLHttpLib", CAMPO(Configuracoes.WebService.SSLHttpLib),
                httpOpenSSL),
      PropriedadeTexto("Configuracoes.WebService.ArquivoPFX",
                       CAMPO(Configuracoes.WebService.ArquivoPFX)),
      Segredo("Configuracoes.WebService.Senha", CAMPO(Configuracoes.WebService.Senha)),
      Enumerado("Configuracoes.WebService.Ambiente", CAMPO(Configuracoes.WebService.Ambiente),
                taHomologacao),
      Enumerado("Configuracoes.WebService.Operacao", CAMPO(Configuracoes.WebService.Operacao),
                VEZuBoletoWS::tpTicket),
      PropriedadeTexto("Configuracoes.WebService.VersaoDF",
                       CAMPO(Configuracoes.WebService.VersaoDF)),
      TextoPor("Configuracoes.WebService.Certificado", PEGA(Configuracoes.WebService.Certificado()),
               ATRIBUI(Configuracoes.WebService.AtribuiCertificado)),
      SegredoPor("Configuracoes.WebService.ChavePrivada",
                 PEGA(Configuracoes.WebService.ChavePrivada()),
                 ATRIBUI(Configuracoes.WebService.AtribuiChavePrivada)),
      PropriedadeTexto("Configuracoes.WebService.ArquivoCRT",
                       CAMPO(Configuracoes.WebService.ArquivoCRT)),
      PropriedadeTexto("Configuracoes.WebService.ArquivoKEY",
                       CAMPO(Configuracoes.WebService.ArquivoKEY)),
  };
  return Lista;
}

#undef CAMPO
#undef PEGA
#undef ATRIBUI

}  // namespace

void TVEZuBoleto::GravaNoIni(TIniFile& Ini, const std::string& Secao,
                             const TChaveSegredos& Chave) {
  const TContexto Contexto{Secao, Chave};
  for (const TPropriedade& P : Propriedades()) P.Grava(*this, Ini, Contexto);
}

void TVEZuBoleto::LeDoIni(const TIniFile& Ini, const std::string& Secao,
                          const TChaveSegredos& Chave) {
  const TContexto Contexto{Secao, Chave};
  for (const TPropriedade& P : Propriedades()) P.Le(*this, Ini, Contexto);
}
