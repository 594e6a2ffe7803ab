#include "regras/exportacoes/RegistrosSintegra.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/exportacoes/CamposFixos.h"

namespace {

std::string DataSintegra(TDateTime Data) { return FormatDateTime("yyyymmdd", Data); }

std::string Limpo(std::string_view Texto) { return RetiraCaracteres(Texto, "./-"); }

std::string SituacaoSintegra(const std::string& Status) {
  if (Status == "C") return "S";
  if (Status == "D") return "2";
  return "N";
}

std::string Valor13(const TDecimal& V, std::string_view Campo) { return NumeroFixo(V, 13, 2, Campo); }
std::string Valor12(const TDecimal& V, std::string_view Campo) { return NumeroFixo(V, 12, 2, Campo); }

void ColunasDoTipo(TRegistroValores& R, const TGrupoSintegra& G, bool ComAliquota) {
  R.Cfop = G.Cfop;
  R.Total = G.Total;
  if (G.Tipo == "T") {
    R.Base = G.Base;
    R.Imposto = G.Imposto;
    if (ComAliquota) R.Aliquota = G.Aliquota;
  } else if (G.Tipo == "I") {
    R.Isentas = G.Total;
  } else {
    R.Outras = G.Total;
  }
}

}  // namespace

std::string Registro10Sintegra(const TEmpresaSintegra& E, TDateTime Inicio, TDateTime Fim, char TipoArquivo) {
  std::string L = "10";
  L += TextoFixo(Limpo(E.Cnpj), 14);
  L += TextoFixo(Limpo(E.InscEstadual), 14);
  L += TextoFixo(E.Nome, 35);
  L += TextoFixo(E.Municipio, 30);
  L += TextoFixo(E.Uf, 2);
  L += ZerosEsquerda(RetiraCaracteres(E.Fax, "()./- "), 10);
  L += DataSintegra(Inicio);
  L += DataSintegra(Fim);
  L += "33";
  L += TipoArquivo;
  return L;
}

std::string Registro11Sintegra(const TEmpresaSintegra& E, std::string_view Contato) {
  std::string L = "11";
  L += TextoFixo(E.Endereco, 34);
  L += ZerosEsquerda(E.Numero, 5);
  L += TextoFixo(E.Complemento, 22);
  L += TextoFixo(E.Bairro, 15);
  L += TextoFixo(RetiraCaracteres(E.Cep, "-"), 8);
  L += TextoFixo(Contato, 28);
  L += ZerosEsquerda(RetiraCaracteres(E.Telefone, "()./- "), 12);
  return L;
}

std::string Registro50Sintegra(const TRegistroValores& R) {
  std::string L = "50";
  L += ZerosEsquerda(Limpo(R.Documento), 14);
  L += TextoFixo(Limpo(R.InscEstadual), 14);
  L += DataSintegra(R.Data);
  L += TextoFixo(R.Uf, 2);
  L += TextoFixo(R.Modelo, 2);
  L += TextoFixo(Utf8::Apara(R.Serie), 3);
  L += InteiroFixo(R.Numero, 6, "Número");
  L += TextoFixo(Limpo(R.Cfop), 4);
  L += R.Emitente;
  L += Valor13(R.Total, "Valor Total");
  L += Valor13(R.Base, "Base do ICMS");
  L += Valor13(R.Imposto, "Valor do ICMS");
  L += Valor13(R.Isentas, "Isentas");
  L += Valor13(R.Outras, "Outras");
  L += NumeroFixo(R.Aliquota, 4, 2, "Alíquota do ICMS");
  L += SituacaoSintegra(R.Status);
  return L;
}

std::string Registro51Sintegra(const TRegistroValores& R) {
  std::string L = "51";
  L += ZerosEsquerda(Limpo(R.Documento), 14);
  L += TextoFixo(Limpo(R.InscEstadual), 14);
  L += DataSintegra(R.Data);
  L += TextoFixo(R.Uf, 2);
  L += TextoFixo(Utf8::Apara(R.Serie), 3);
  L += InteiroFixo(R.Numero, 6, "Número");
  L += TextoFixo(Limpo(R.Cfop), 4);
  L += Valor13(R.Total, "Valor Total");
  L += Valor13(R.Imposto, "Valor do IPI");
  L += Valor13(R.Isentas, "Isentas");
  L += Valor13(R.Outras, "Outras");
  L.append(20, ' ');
  L += SituacaoSintegra(R.Status);
  return L;
}

std::string Registro54Sintegra(const TRegistro54& R) {
  std::string L = "54";
  L += ZerosEsquerda(Limpo(R.Documento), 14);
  L += TextoFixo(R.Modelo, 2);
  L += TextoFixo(Utf8::Apara(R.Serie), 3);
  L += InteiroFixo(R.Numero, 6, "Número");
  L += TextoFixo(Limpo(R.Cfop), 4);
  if (std::to_string(R.CodigoItem) > "990")
    L += "   ";
  else
    L += InteiroFixo(R.Origem, 1, "Origem") + InteiroFixo(R.SituacaoIcms, 2, "Situação Tributária");
  L += InteiroFixo(R.CodigoItem, 3, "Item");
  L += TextoFixo(RetiraCaracteres(R.CodigoProduto, ". "), 14);
  L += NumeroFixo(R.Quantidade, 11, 3, "Quantidade");
  L += Valor12(R.ValorUnitario, "Valor Unitário");
  L += Valor12(R.Desconto, "Desconto");
  L += Valor12(R.BaseIcms, "Base do ICMS");
  L.append(12, '0');
  L += Valor12(R.ValorIpi, "Valor do IPI");
  L += NumeroFixo(R.AliquotaIcms, 4, 2, "Alíquota do ICMS");
  return L;
}

std::string Registro61Sintegra(const TRegistro61& R) {
  std::string L = "61";
  L.append(28, ' ');
  L += DataSintegra(R.Data);
  L += TextoFixo(R.Modelo, 2);
  L += TextoFixo(Utf8::Apara(R.Serie), 3);
  L += "  ";
  L += InteiroFixo(R.NumeroInicial, 6, "Número Inicial");
  L += InteiroFixo(R.NumeroFinal, 6, "Número Final");
  L += Valor13(R.Total, "Valor Total");
  L += Valor13(R.Base, "Base do ICMS");
  L += Valor12(R.Imposto, "Valor do ICMS");
  L += Valor13(R.Isentas, "Isentas");
  L += Valor13(R.Outras, "Outras");
  L += NumeroFixo(R.Aliquota, 4, 2, "Alíquota do ICMS");
  L += ' ';
  return L;
}

std::string Registro74Sintegra(TDateTime Inventario, const TSaldoSintegra& S) {
  std::string L = "74";
  L += DataSintegra(Inventario);
  L += TextoFixo(RetiraCaracteres(S.CodigoProduto, ". "), 14);
  L += NumeroFixo(S.Quantidade, 13, 3, "Quantidade");
  L += Valor13(S.Valor, "Valor do Estoque");
  L += '1';
  L.append(14, '0');
  L.append(61, ' ');
  return L;
}

std::string Registro75Sintegra(TDateTime Inicio, TDateTime Fim, const TProdutoSintegra& P) {
  std::string L = "75";
  L += DataSintegra(Inicio);
  L += DataSintegra(Fim);
  L += TextoFixo(RetiraCaracteres(P.CodigoProduto, ". "), 14);
  L += TextoFixo(RetiraCaracteres(P.Ncm, ",./-()"), 8);
  L += TextoFixo(RetiraEnter(P.Descricao, " "), 53);
  L += TextoFixo(P.Unidade, 6);
  L += NumeroFixo(P.AliquotaIpi, 5, 2, "Alíquota do IPI");
  L += NumeroFixo(P.AliquotaIcms, 4, 2, "Alíquota do ICMS");
  L += NumeroFixo(P.ReducaoIcms, 5, 2, "Redução do ICMS");
  L.append(13, '0');
  return L;
}

std::string Registro90Sintegra(std::string_view Cnpj, std::string_view InscEstadual, const TContagemSintegra& C) {
  std::string Totais;
  const std::pair<const char*, int64_t> Tipos[] = {
      {"50", C.R50}, {"51", C.R51}, {"54", C.R54}, {"61", C.R61}, {"74", C.R74}, {"75", C.R75}};
  for (const auto& [Tipo, Conta] : Tipos)
    if (Conta != 0) Totais += Tipo + InteiroFixo(Conta, 8, "Total de registros");
  Totais += "99" + InteiroFixo(C.R50 + C.R51 + C.R54 + C.R61 + C.R74 + C.R75 + 3, 8, "Total de registros");
  std::string L = "90";
  L += ZerosEsquerda(Limpo(Cnpj), 14);
  L += TextoFixo(Limpo(InscEstadual), 14);
  L += TextoFixo(Totais, 95);
  L += '1';
  return L;
}

std::string DocumentoParticipante(std::string_view Cnpj, std::string_view Cpf) {
  return std::string(Cnpj.empty() ? Cpf : Cnpj);
}

std::string InscricaoParticipante(std::string_view InscEstadual) {
  const std::string Aparada = Utf8::Apara(InscEstadual);
  if (Aparada.empty() || Utf8::Maiusculas(Aparada) == "ISENTA") return "ISENTO";
  return Aparada;
}

bool ModeloDoRegistro61(std::string_view Modelo) {
  for (const char* M : {"02", "04", "13", "14", "15", "16"})
    if (Modelo == M) return true;
  return false;
}

std::string ModeloNotaEntrada(std::string_view ChaveNFe, std::string_view Modelo) {
  if (!Limpo(ChaveNFe).empty()) return "55";
  return Modelo.empty() ? "01" : std::string(Modelo);
}

TRegistrosNotas MontaRegistrosSintegra(const std::vector<TNotaSintegra>& Notas, const TOpcoesSintegra& Opcoes) {
  TRegistrosNotas R;
  using TChave61 = std::tuple<long, std::string, std::string, TDecimal>;
  std::map<TChave61, TRegistro61> Por61;
  for (const TNotaSintegra& N : Notas) {
    if (N.Emitente == 'P' && ModeloDoRegistro61(N.Modelo)) {
      if (!Opcoes.Registro50 || N.Status == "C") continue;
      for (const TGrupoSintegra& G : N.Icms) {
        TRegistroValores Colunas;
        ColunasDoTipo(Colunas, G, true);
        const std::string Serie = Utf8::Apara(N.Serie);
        auto [It, Nova] = Por61.try_emplace({static_cast<long>(N.Data), N.Modelo, Serie, Colunas.Aliquota});
        TRegistro61& L = It->second;
        if (Nova) {
          L.Data = N.Data;
          L.Modelo = N.Modelo;
          L.Serie = Serie;
          L.Aliquota = Colunas.Aliquota;
          L.NumeroInicial = L.NumeroFinal = N.Numero;
        }
        L.NumeroInicial = std::min(L.NumeroInicial, N.Numero);
        L.NumeroFinal = std::max(L.NumeroFinal, N.Numero);
        L.Total += Colunas.Total;
        L.Base += Colunas.Base;
        L.Imposto += Colunas.Imposto;
        L.Isentas += Colunas.Isentas;
        L.Outras += Colunas.Outras;
      }
      continue;
    }
    TRegistroValores Cabecalho;
    Cabecalho.Documento = DocumentoParticipante(N.Cnpj, N.Cpf);
    Cabecalho.InscEstadual = InscricaoParticipante(N.InscEstadual);
    Cabecalho.Data = N.Data;
    Cabecalho.Uf = N.Uf;
    Cabecalho.Modelo = N.Modelo;
    Cabecalho.Serie = N.Serie;
    Cabecalho.Numero = N.Numero;
    Cabecalho.Status = N.Status;
    Cabecalho.Emitente = N.Emitente;
    if (Opcoes.Registro50)
      for (const TGrupoSintegra& G : N.Icms) {
        TRegistroValores Linha = Cabecalho;
        ColunasDoTipo(Linha, G, true);
        R.R50.push_back(std::move(Linha));
      }
    if (Opcoes.Registro51)
      for (const TGrupoSintegra& G : N.Ipi) {
        TRegistroValores Linha = Cabecalho;
        ColunasDoTipo(Linha, G, false);
        R.R51.push_back(std::move(Linha));
      }
    if (!Opcoes.Registro54) continue;
    TRegistro54 Base;
    Base.Documento = Cabecalho.Documento;
    Base.Modelo = N.Modelo;
    Base.Serie = N.Serie;
    Base.Numero = N.Numero;
    for (const TItemSintegra& I : N.Itens) {
      TRegistro54 Linha = Base;
      Linha.Cfop = I.Cfop;
      Linha.Origem = I.Origem;
      Linha.SituacaoIcms = I.SituacaoIcms;
      Linha.CodigoItem = I.CodigoItem;
      Linha.CodigoProduto = I.CodigoProduto;
      Linha.Quantidade = I.Quantidade;
      Linha.ValorUnitario = I.ValorUnitario;
      Linha.Desconto = I.Desconto;
      Linha.BaseIcms = I.BaseIcms;
      Linha.ValorIpi = I.ValorIpi;
      Linha.AliquotaIcms = I.AliquotaIcms;
      R.R54.push_back(std::move(Linha));
    }
    Base.Cfop = !N.Itens.empty() ? N.Itens.back().Cfop : !N.Icms.empty() ? N.Icms.front().Cfop : "";
    const std::pair<int, const TDecimal*> Despesas[] = {{991, &N.Frete}, {992, &N.Seguro}, {999, &N.Despesas}};
    for (const auto& [Codigo, Valor] : Despesas)
      if (!Valor->EhZero()) {
        TRegistro54 Linha = Base;
        Linha.CodigoItem = Codigo;
        Linha.Desconto = *Valor;
        R.R54.push_back(std::move(Linha));
      }
  }
  auto PorData = [](const TRegistroValores& A, const TRegistroValores& B) {
    return static_cast<long>(A.Data) < static_cast<long>(B.Data);
  };
  std::stable_sort(R.R50.begin(), R.R50.end(), PorData);
  std::stable_sort(R.R51.begin(), R.R51.end(), PorData);
  std::stable_sort(R.R54.begin(), R.R54.end(), [](const TRegistro54& A, const TRegistro54& B) {
    return std::tie(A.Documento, A.Serie, A.Numero, A.CodigoItem) <
           std::tie(B.Documento, B.Serie, B.Numero, B.CodigoItem);
  });
  for (auto& Linha : Por61) R.R61.push_back(std::move(Linha.second));
  return R;
}

TContagemSintegra GeraSintegra(const TEmpresaSintegra& Empresa, const std::vector<TNotaSintegra>& Notas,
                               const std::vector<TSaldoSintegra>& Saldos, const std::vector<TProdutoSintegra>& Produtos,
                               const TOpcoesSintegra& Opcoes, const TLinhaSintegra& Linha) {
  const TRegistrosNotas R = MontaRegistrosSintegra(Notas, Opcoes);
  TContagemSintegra C;
  Linha(Registro10Sintegra(Empresa, Opcoes.Inicio, Opcoes.Fim, Opcoes.TipoArquivo));
  Linha(Registro11Sintegra(Empresa, Opcoes.Contato));
  for (const auto& L : R.R50) Linha(NoRegistro("50", L.Numero, [&] { return Registro50Sintegra(L); })), ++C.R50;
  for (const auto& L : R.R51) Linha(NoRegistro("51", L.Numero, [&] { return Registro51Sintegra(L); })), ++C.R51;
  for (const auto& L : R.R54) Linha(NoRegistro("54", L.Numero, [&] { return Registro54Sintegra(L); })), ++C.R54;
  for (const auto& L : R.R61)
    Linha(NoRegistro("61", L.NumeroInicial, [&] { return Registro61Sintegra(L); })), ++C.R61;
  if (Opcoes.Registro74)
    for (const auto& S : Saldos) Linha(NoRegistro("74", 0, [&] { return Registro74Sintegra(Opcoes.Fim, S); })), ++C.R74;
  if (Opcoes.Registro75)
    for (const auto& P : Produtos)
      Linha(NoRegistro("75", 0, [&] { return Registro75Sintegra(Opcoes.Inicio, Opcoes.Fim, P); })), ++C.R75;
  Linha(NoRegistro("90", 0, [&] { return Registro90Sintegra(Empresa.Cnpj, Empresa.InscEstadual, C); }));
  return C;
}

std::string MensagemSintegra(const TContagemSintegra& C) {
  std::string M = "Arquivo para Sintegra gerado com sucesso !\r\r";
  const std::pair<const char*, int64_t> Tipos[] = {
      {"50", C.R50}, {"51", C.R51}, {"54", C.R54}, {"61", C.R61}, {"74", C.R74}, {"75", C.R75}};
  for (const auto& [Tipo, Conta] : Tipos)
    if (Conta != 0) {
      M += std::string("Registros Tipo ") + Tipo + ": " + InteiroFixo(Conta, 8, "Total de registros");
      if (std::string_view(Tipo) != "75") M += '\r';
    }
  return M;
}
